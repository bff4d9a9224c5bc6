// The one list of the device's command families; each registers itself from its
// own file under families/.
#include "class_emulator_dispatch.h"

// These declarations are written out by hand, so a family whose register function changes its
// parameter fails at link time, not when this file compiles. A new family needs two lines here:
// its declaration in this list and its call in with_all_families().
void emulator_register_connection_family(class_emulator_dispatch& dispatch);
void emulator_register_session_family(class_emulator_dispatch& dispatch);
void emulator_register_general_family(class_emulator_dispatch& dispatch);
void emulator_register_positioning_family(class_emulator_dispatch& dispatch);
void emulator_register_fencing_family(class_emulator_dispatch& dispatch);
void emulator_register_mail_family(class_emulator_dispatch& dispatch);
void emulator_register_contacts_family(class_emulator_dispatch& dispatch);
void emulator_register_members_family(class_emulator_dispatch& dispatch);
void emulator_register_status_family(class_emulator_dispatch& dispatch);
void emulator_register_advanced_family(class_emulator_dispatch& dispatch);
void emulator_register_files_family(class_emulator_dispatch& dispatch);

// Passes one local dispatch by reference through each register function in turn, so what the
// families add gathers in the same object, which the caller then receives by value.
class_emulator_dispatch class_emulator_dispatch::with_all_families()
{
    class_emulator_dispatch d;
    emulator_register_connection_family(d);
    emulator_register_session_family(d);
    emulator_register_general_family(d);
    emulator_register_positioning_family(d);
    emulator_register_fencing_family(d);
    emulator_register_mail_family(d);
    emulator_register_contacts_family(d);
    emulator_register_members_family(d);
    emulator_register_status_family(d);
    emulator_register_advanced_family(d);
    emulator_register_files_family(d);
    return d;
}
