#pragma once

#include "class_emulator_context.h"

#include <QHash>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>

class class_emulator_engine;

// The device's command tables. Each command family registers its handlers from a
// source file of its own (families/), listed once in class_emulator_families.cpp.
class class_emulator_dispatch
{
public:
    using diag_handler = std::function<void(class_emulator_context&)>;
    using at_handler = std::function<void(class_emulator_at_context&)>;
    // Runs on the device's thread; returns the reply text, or sets error.
    using control_handler =
        std::function<QString(class_emulator_engine& engine, const QStringList& args, QString& error)>;
    // Reads the family's part of a fixture: its section of device.ini and any files
    // of its own in the fixture folder. Returns false with a message on bad input.
    using fixture_loader = std::function<bool(class_emulator_state& state, QSettings& device_ini,
                                              const QString& folder, QString& error)>;

    // Tables with every family registered.
    static class_emulator_dispatch with_all_families();

    // A later registration of the same key replaces the earlier one (tests use this).
    void add_diag(quint8 subsystem, quint16 command, diag_handler handler);
    // The command line as the SDK sends it, without the CR, matched without regard to case.
    void add_at(const QByteArray& command, at_handler handler);
    void add_control(const QString& name, const QString& usage, control_handler handler);
    void add_fixture_loader(const QString& family, fixture_loader loader);

    const diag_handler* find_diag(quint8 subsystem, quint16 command) const;
    const at_handler* find_at(const QByteArray& command) const;
    const control_handler* find_control(const QString& name) const;
    QStringList control_usage() const;
    bool load_fixture(class_emulator_state& state, const QString& folder, QString& error) const;

private:
    QHash<quint32, diag_handler> diag;
    QHash<QByteArray, at_handler> at;
    QMap<QString, control_handler> control;
    QMap<QString, QString> control_help;
    QList<QPair<QString, fixture_loader>> loaders;
};
