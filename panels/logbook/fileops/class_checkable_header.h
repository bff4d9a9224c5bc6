#pragma once

#include <QHeaderView>

// A table header whose first section draws a tick box: a click on it ticks or unticks
// every row (signal_checkbox_clicked), and the rows' state sets it back
// (slot_set_checked) without a signal.
class class_checkable_header : public QHeaderView
{
    Q_OBJECT

public:
    explicit class_checkable_header(Qt::Orientation orientation, QWidget* parent = nullptr);

    bool get_checked() const { return is_checked; }
    // Where the tick box of a section is drawn: the style's check box size,
    // centred in the section (header coordinates); empty for other sections.
    Q_INVOKABLE QRect check_box_rect(int logical_index) const;

signals:
    void signal_checkbox_clicked(bool checked);

public slots:
    void slot_section_clicked(int section);
    void slot_set_checked();
    void slot_set_checked(bool checked);
    void slot_set_unchecked();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;

private:
    bool is_checked;
};
