#pragma once

#include <QWebView>

class QMouseEvent;

// The web view of the sign-in dialogs: its context menu offers only Reload,
// and a right-button press never reaches the page.
class sns_webview : public QWebView
{
    Q_OBJECT

public:
    explicit sns_webview(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
