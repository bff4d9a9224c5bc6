/*
 * Fills the list of byte patterns that mark the end of an AT reply or an event the device sends
 * unasked. The constructor copies a fixed array into the inherited list row by row, so list order
 * equals array order and carries the match priority. Final results and the input prompt have an
 * empty parameter; unsolicited rows carry a short event name there instead.
 */
#include "class_at_end_flag_table.h"

class_at_end_flag_table::class_at_end_flag_table()
{
    struct row
    {
        const char* text;
        PROTOCOL_RES_RESULT result;
        const char* parameter;
        AT_RES_HAVE_PARA has_parameters;
    };
    // Order matters where patterns overlap. For a call with caller number,
    // "\r\nRING\r\n\r\n+CLIP:" and "\r\nRING\r\n" both match at the same position; with the short
    // row first, the number would be left behind as stray data. The three +CRING rows run from
    // longest to shortest for the same reason. Rows marked AT_RES_HAVE_PARA_YES stop right where
    // the parameters begin.
    static const row rows[] = {
        {"\r\nOK\r\n", PROTOCOL_RES_OK, "", AT_RES_NO_PARA},
        {"\r\nERROR\r\n", PROTOCOL_RES_ERROR, "", AT_RES_NO_PARA},
        {"\r\nBUSY\r\n", PROTOCOL_RES_BUSY, "", AT_RES_NO_PARA},
        {"\r\nCONNECT\r\n", PROTOCOL_RES_CONNECT, "", AT_RES_NO_PARA},
        {"\r\nNO ANSWER\r\n", PROTOCOL_RES_NO_ANSWER, "", AT_RES_NO_PARA},
        {"\r\nNO CARRIER\r\n", PROTOCOL_RES_NO_CARRIER, "", AT_RES_NO_PARA},
        {"\r\nNO DIALTONE\r\n", PROTOCOL_RES_NO_DIALTONE, "", AT_RES_NO_PARA},
        {"\r\n+CMS ERROR: ", PROTOCOL_RES_CMS_ERROR, "", AT_RES_NO_PARA},
        {"\r\n+CME ERROR: ", PROTOCOL_RES_CME_ERROR, "", AT_RES_NO_PARA},
        {"\r\n> ", PROTOCOL_RES_INPUT_PROMPT, "", AT_RES_NO_PARA},
        {"\r\n+CRING: VOICE\r\n\r\n+CLIP: ", PROTOCOL_RES_UNSOLICITED, "CRING", AT_RES_HAVE_PARA_YES},
        {"\r\n+CRING: VOICE\r\n", PROTOCOL_RES_UNSOLICITED, "CRING", AT_RES_NO_PARA},
        {"\r\nRING\r\n\r\n+CLIP:", PROTOCOL_RES_UNSOLICITED, "RING", AT_RES_HAVE_PARA_YES},
        {"\r\nRING\r\n", PROTOCOL_RES_UNSOLICITED, "RING", AT_RES_NO_PARA},
        {"\r\n+CLIP: ", PROTOCOL_RES_UNSOLICITED, "+CLIP", AT_RES_HAVE_PARA_YES},
        {"\r\nANSWER\r\n", PROTOCOL_RES_UNSOLICITED, "ANSWER", AT_RES_NO_PARA},
        {"\r\nCHUPR\r\n", PROTOCOL_RES_UNSOLICITED, "CHUPR", AT_RES_NO_PARA},
        {"\r\nHANGUP\r\n", PROTOCOL_RES_UNSOLICITED, "HANGUP", AT_RES_NO_PARA},
        {"\r\n+CMTI: ", PROTOCOL_RES_UNSOLICITED, "+CMTI", AT_RES_HAVE_PARA_YES},
        {"\r\n+CDSI: ", PROTOCOL_RES_UNSOLICITED, "+CDSI", AT_RES_HAVE_PARA_YES},
        {"\r\n+CLIP: ", PROTOCOL_RES_UNSOLICITED, "+CLIP", AT_RES_HAVE_PARA_YES},
        {"\r\n+CCWA: ", PROTOCOL_RES_UNSOLICITED, "+CCWA", AT_RES_HAVE_PARA_YES},
        {"\r\n+CUSD: ", PROTOCOL_RES_UNSOLICITED, "+CUSD", AT_RES_HAVE_PARA_YES},
        {"\r\n^DSQU: ", PROTOCOL_RES_UNSOLICITED, "^DSQU", AT_RES_HAVE_PARA_YES},
        {"\r\n+CREG: ", PROTOCOL_RES_UNSOLICITED, "+CREG", AT_RES_HAVE_PARA_YES},
        {"\r\n+CGREG: ", PROTOCOL_RES_UNSOLICITED, "+CGREG", AT_RES_HAVE_PARA_YES},
        {"\r\n+CIEV: ", PROTOCOL_RES_UNSOLICITED, "+CIEV", AT_RES_HAVE_PARA_YES},
        {"\r\n+CMT: ", PROTOCOL_RES_UNSOLICITED, "+CMT", AT_RES_HAVE_PARA_YES},
        {"\r\n+CGEV: ", PROTOCOL_RES_UNSOLICITED, "+CGEV", AT_RES_HAVE_PARA_YES},
        {"\r\n+CRING: ", PROTOCOL_RES_UNSOLICITED, "+CRING", AT_RES_HAVE_PARA_YES},
    };
    // QByteArray copies each literal up to its terminating zero, so a pattern cannot contain a
    // zero byte.
    for (const row& r : rows)
        append(class_at_end_flag(QByteArray(r.text), r.result, QByteArray(r.parameter), r.has_parameters));
}
