#pragma once

#include <QString>

// The program's own folder, where config/, resource/, ui_plugins/ and
// ext_plugins/ lie. Every "./config/..." or "./resource/..." path of the
// program and of the panels is taken under it, never under the current
// directory, so that the program behaves the same wherever it is started from
// and never loads code from a folder the user happens to be in.
class class_program_dir
{
public:
    // The folder named by the environment variable TD_PROGRAM_DIR when it
    // holds an absolute path (tests point the program and its panels at a
    // program folder of their own this way), else the folder of the running
    // executable (QCoreApplication::applicationDirPath()).
    static QString path();
    // Sets TD_PROGRAM_DIR for this process (and the programs it starts); an
    // empty path returns to the executable's folder.
    static void set_path(const QString& dir);
    // "./config/x.xml" or "config/x.xml" -> <program folder>/config/x.xml.
    static QString resolve(const QString& relative);
    // Style sheets name their pictures as url(resource:skin/<skin>/...): this
    // search path makes such names resolve under <program folder>/resource.
    static void register_search_paths();
};
