#pragma once

#include "class_dialog_base.h"

#include <QImage>
#include <QSize>
#include <QStringList>

class QEvent;
class QResizeEvent;

namespace Ui {
class dialog_photo_show;
}

// The photos matched to one marker, one at a time: previous and next (no wrap), the
// position as "3/7", the photo's name as title, full screen on and off. Escape does
// not close it; its close button does.
class dialog_photo_show : public class_dialog_base
{
    Q_OBJECT

public:
    explicit dialog_photo_show(QWidget* parent = nullptr);
    ~dialog_photo_show() override;

    // A photo whose header asks for more pixels than this is not decoded: the
    // placeholder shows instead (a 128 MP photo is read scaled to the screen, as
    // every photo larger than the screen is).
    static constexpr qint64 max_photo_pixels = 128LL * 1000 * 1000;

    // An empty list changes nothing; otherwise shows the list's first photo.
    void set_photo_list(const QStringList& paths);

    // For tests: the shown photo's place and the size of the picture it shows.
    int current_index() const { return index; }
    QSize image_size() const { return QSize(image_width, image_height); }
    bool is_maximised() const { return maximised; }

signals:
    void signal_image_changed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_btn_max_clicked();
    void on_btn_close_clicked();
    void on_btn_pre_clicked();
    void on_btn_next_clicked();
    void slot_image_changed();
    void slot_photo_view_mouse_move_left();
    void slot_photo_view_mouse_move_right();

private:
    void show_current_photo();
    // The photo at path decoded at most at the screen's size, and its upright size
    // in shown; a null image when it cannot be read or claims too many pixels.
    QImage read_photo(const QString& path, QSize& shown) const;
    void fit_picture();
    void apply_max_look();

    bool maximised = false;
    int index = -1;
    int image_width = -1;
    int image_height = -1;
    QStringList photo_paths;
    Ui::dialog_photo_show* ui;
};
