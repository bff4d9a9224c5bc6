#pragma once

#include <QCompleter>
#include <QLineEdit>
#include <QStringList>
#include <QStringListModel>

class QKeyEvent;

// The suggestions of the address field: the entries last given to it, in a list
// model of its own.
class completer_ex : public QCompleter
{
    Q_OBJECT

public:
    explicit completer_ex(QObject* parent = nullptr);

    QStringList completion_list;
    QStringListModel list_model;
};

// A line edit with a pop-up list of suggestions of its own (not QLineEdit's
// completer): a new list opens the pop-up under the field with its first entry
// current; a chosen entry fills the field, selected, without counting as typing.
class line_edit_ex : public QLineEdit
{
    Q_OBJECT

public:
    explicit line_edit_ex(QWidget* parent = nullptr);

    void set_completer(QCompleter* c);
    QCompleter* get_completer() const;
    // Needs a completer that is a completer_ex.
    void set_completion_list(const QStringList& list);

public slots:
    void insertCompletion(const QString& completion);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QCompleter* completer = nullptr;
};
