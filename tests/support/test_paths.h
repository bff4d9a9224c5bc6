#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace td_test {

// The program folder of this build (build/dist), where the programs, plug-ins,
// config/ and resource/ lie as a user gets them.
QString dist_dir();
// Developer tools of this build (build/bin).
QString bin_dir();
// The source tree, for fixtures kept under tests/.
QString source_dir();
// A fixture path under tests/fixtures.
QString fixture(const QString& relative);
// Points $XDG_CONFIG_HOME and $XDG_DATA_HOME at a folder of this test
// program's own, so that no test reads or writes the settings of the user
// who runs it. The folder goes with the returned object.
std::unique_ptr<QTemporaryDir> private_user_folders();

} // namespace td_test
