#pragma once

#include <QDate>
#include <QDateTimeEdit>

class QCloseEvent;
class QEvent;
class QMouseEvent;
class gps_calendar_ctrl;

// A date field whose drop-down is a calendar panel of its own: a press on the
// field opens it below (or above) the field, a day picked there becomes the
// field's date.
class class_calendar_plugin : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit class_calendar_plugin(QWidget* parent = nullptr);
    ~class_calendar_plugin() override;

    // Where a pop-up of size opens for a field at field (global coordinates)
    // on a screen whose available area is area: below the field, or above it
    // when there is no room below, and never outside that area, whichever
    // screen of the desktop it is.
    static QRect popup_rect_in(const QRect& field, const QSize& size, const QRect& area);

signals:
    void signal_set_current_date(QDate date);

private slots:
    void slot_popup_close(QCloseEvent* event);
    void slot_current_date_clicked(QDate date);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect popup_rect() const;
    QSize popup_size() const;

    gps_calendar_ctrl* popup;
    bool popup_shown;
};
