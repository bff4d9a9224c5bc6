#pragma once

#include <QWebView>

class QMouseEvent;

// The web view of the sign-in dialogs: its context menu offers only Reload,
// a right-button press never reaches the page, and a page that fails to load
// shows no error page of the engine's.
class sns_webview : public QWebView
{
    Q_OBJECT

public:
    explicit sns_webview(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
