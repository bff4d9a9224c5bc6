#pragma once

#include "state/emulator_advanced_state.h"
#include "state/emulator_connection_state.h"
#include "state/emulator_contacts_state.h"
#include "state/emulator_fencing_state.h"
#include "state/emulator_files_state.h"
#include "state/emulator_general_state.h"
#include "state/emulator_mail_state.h"
#include "state/emulator_members_state.h"
#include "state/emulator_positioning_state.h"
#include "state/emulator_session_state.h"
#include "state/emulator_status_state.h"

// Everything the simulated device holds. Each command family keeps its part in a
// struct of its own header under state/; add a family's part here.
struct class_emulator_state
{
    emulator_connection_state connection;
    emulator_session_state session;
    emulator_general_state general;
    emulator_positioning_state positioning;
    emulator_fencing_state fencing;
    emulator_mail_state mail;
    emulator_contacts_state contacts;
    emulator_members_state members;
    emulator_status_state status;
    emulator_advanced_state advanced;
    emulator_files_state files;
};
