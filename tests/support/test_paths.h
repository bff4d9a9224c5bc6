#pragma once

#include <QString>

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

} // namespace td_test
