/*
 * Checks the AT side of the link: the requests that class_protocol_at builds, the answers it
 * reads, and how class_data_router cuts received bytes into responses. The end-flag table lists
 * the texts that close a response, and its order settles which one wins. The router tests go from
 * one section of a buffer, through the body lines before an OK, to a whole burst whose unsolicited
 * parts leave as signals. An incomplete tail has to survive from one call to the next, so the
 * leftover bytes are checked along with the result.
 */
#include "class_at_end_flag_table.h"
#include "class_data_router.h"
#include "class_protocol_at.h"

#include <gtest/gtest.h>

TEST(protocol_at, builders_and_model_parser)
{
    class_protocol_at at;
    struct row
    {
        int (class_protocol_at::*make)(class_send_cmd&) const;
        QByteArray data;
        QByteArray header;
    };
    const row rows[] = {
        {&class_protocol_at::make_hello_exec_cmd, "AT\r", ""},
        {&class_protocol_at::make_cimi_read_cmd, "AT+CIMI\r", ""},
        {&class_protocol_at::make_cgmm_read_cmd, "AT+CGMM?\r", "+CGMM"},
    };
    for (const row& x : rows) {
        class_send_cmd cmd;
        // A stale header shows that each builder sets the field: the hello request has none, so
        // "old" has to become empty.
        cmd.header = "old";
        EXPECT_EQ((at.*x.make)(cmd), 0);
        EXPECT_EQ(cmd.data, x.data);
        EXPECT_EQ(cmd.header, x.header);
        EXPECT_EQ(cmd.kind, class_send_cmd::KIND_AT);
    }
    class_send_cmd cmd;
    at.make_e_exec_cmd(cmd, true);
    EXPECT_EQ(cmd.data, "ATE1\r");
    EXPECT_EQ(cmd.header, "E");
    // The same record is used again, so the builder has to replace the first request, not add to
    // it.
    at.make_e_exec_cmd(cmd, false);
    EXPECT_EQ(cmd.data, "ATE0\r");

    class_response_cmd r;
    QString model;
    // The model ends at the first comma or NUL, whereas the CIMI answer further down is handed on
    // with its line end.
    r.payload = QByteArray("RL-Q31,rev2");
    EXPECT_EQ(at.parse_cgmm_read_res(model, r), 0);
    EXPECT_EQ(model, "RL-Q31");
    // The length is given because the text holds a NUL: without it the array would end after "RL".
    r.payload = QByteArray("RL\0junk", 7);
    at.parse_cgmm_read_res(model, r);
    EXPECT_EQ(model, "RL");
    r.payload = "440101234567890\r\n";
    at.parse_cimi_read_res(model, r);
    EXPECT_EQ(model, "440101234567890\r\n");
}

TEST(at_end_flag_table, thirty_rows_longer_texts_first)
{
    class_at_end_flag_table table;
    // Stops here on a wrong size, since the rows are indexed up to 29 below.
    ASSERT_EQ(table.size(), 30);
    EXPECT_EQ(table[0].text, "\r\nOK\r\n");
    EXPECT_EQ(table[0].result, PROTOCOL_RES_OK);
    EXPECT_EQ(table[12].text, "\r\nRING\r\n\r\n+CLIP:");
    EXPECT_EQ(table[12].has_parameters, AT_RES_HAVE_PARA_YES);
    EXPECT_EQ(table[29].text, "\r\n+CRING: ");
    EXPECT_EQ(table[29].parameter, "+CRING");
    EXPECT_EQ(table[20].text, table[14].text) << "row 21 repeats row 15";
    // A row never stands after a shorter row that its text begins with: the earlier
    // row wins ties at one position.
    for (int i = 0; i < table.size(); ++i)
        for (int j = i + 1; j < table.size(); ++j)
            EXPECT_FALSE(table[j].text.startsWith(table[i].text) && table[j].text != table[i].text)
                << "row " << j + 1 << " after row " << i + 1;
    for (int i = 10; i < 30; ++i)
        EXPECT_EQ(table[i].result, PROTOCOL_RES_UNSOLICITED) << i;
}

// section_at_received_data on a router with no request pending.
TEST(at_receive_path, sections_the_buffer_at_the_earliest_end_flag)
{
    class_data_router router;
    struct row
    {
        const char* name;
        QByteArray buffer;
        // 0 when a section was cut out, 3 when the buffer holds no complete one yet.
        int found;
        int result;
        QByteArray header;
        QByteArray payload;
        QByteArray left;
    };
    // Parameters run up to their line end, which stays in the buffer: the +CMT row leaves
    // "\r\n\r\nOK\r\n" for the next call. A closing text without parameters, such as OK, is
    // consumed whole.
    const row rows[] = {
        {"echo then OK", "AT\r\r\nOK\r\n", 0, PROTOCOL_RES_OK, "", "", ""},
        {"OK without its LF waits", "\r\nOK\r", 3, 0, "", "", "\r\nOK\r"},
        {"a lone CR is kept", "junk\r", 3, 0, "", "", "\r"},
        {"model answer", "\r\n+CGMM: RL-Q31\r\n\r\nOK\r\n", 0, PROTOCOL_RES_OK, "+CGMM", "RL-Q31", ""},
        {"digits answer", "\r\n440101234567890\r\n\r\nOK\r\n", 0, PROTOCOL_RES_OK, "", "440101234567890\r\n",
         ""},
        {"ring with caller: row 13 beats row 14", "\r\nRING\r\n\r\n+CLIP:\"0312\"\r\n", 0,
         PROTOCOL_RES_UNSOLICITED, "RING", "\"0312\"", "\r\n"},
        {"bare ring", "\r\nRING\r\n", 0, PROTOCOL_RES_UNSOLICITED, "RING", "", ""},
        {"unsolicited before OK wins", "\r\n+CMT: \"+81\",5\r\n\r\nOK\r\n", 0, PROTOCOL_RES_UNSOLICITED,
         "+CMT", "\"+81\",5", "\r\n\r\nOK\r\n"},
        {"unsolicited waits for its line end", "\r\n+CREG: 1", 3, 0, "", "", "\r\n+CREG: 1"},
        {"error consumes its text", "\r\nERROR\r\nrest", 0, PROTOCOL_RES_ERROR, "", "", "rest"},
        {"equipment error with code", "\r\n+CME ERROR: 10\r\n", 0, PROTOCOL_RES_CME_ERROR, "", "10", "\r\n"},
        {"prompt", "\r\n> ", 0, PROTOCOL_RES_INPUT_PROMPT, "", "", ""},
        {"nothing", "\r\nhello", 3, 0, "", "", "\r\nhello"},
        {"empty", "", 3, 0, "", "", ""},
    };
    for (const row& x : rows) {
        class_response_cmd r;
        QByteArray buffer = x.buffer;
        EXPECT_EQ(router.section_at_received_data(r, buffer), x.found) << x.name;
        if (x.found == 0) {
            EXPECT_EQ(r.result, x.result) << x.name;
            EXPECT_EQ(r.header, x.header) << x.name;
            EXPECT_EQ(r.payload, x.payload) << x.name;
        }
        EXPECT_EQ(buffer, x.left) << x.name;
    }
}

TEST(at_receive_path, ok_body_lines)
{
    class_data_router router;
    struct row
    {
        QByteArray body;
        int result;
        QByteArray header;
        QByteArray payload;
    };
    // Lines that share a header join with a semicolon, a plain line after one is added in quotes
    // behind a comma, and a plain line before it is dropped. A second header ends the parse with 3
    // and keeps what came first.
    const row rows[] = {
        {"\r\n+CGMM: A\r\n", 0, "+CGMM", "A"},
        {"\r\n+X: a\r\n+X: b\r\n", 0, "+X", "a;b"},
        {"\r\n+X: a\r\nplain\r\n", 0, "+X", "a,\"plain\""},
        {"\r\nplain\r\n+X: a\r\n", 0, "+X", "a"},
        {"\r\n+X: a\r\n+Y: b\r\n", 3, "+X", "a"},
        {"\r\n+X: a\r\nno line end", 0, "+X", "a"},
    };
    for (const row& x : rows) {
        class_response_cmd r;
        EXPECT_EQ(router.parse_at_ok_response(r, x.body), x.result) << x.body.constData();
        EXPECT_EQ(r.header, x.header) << x.body.constData();
        EXPECT_EQ(r.payload, x.payload) << x.body.constData();
    }
}

TEST(at_receive_path, every_burst_is_consumed_and_indications_go_out)
{
    class_data_router router; // bytes before any request go to the AT path
    QList<class_response_cmd> seen;
    QObject::connect(&router, &class_data_router::signal_indicate_cmd,
                     [&](const class_response_cmd& r) { seen << r; });
    // ERROR and OK are consumed without a signal, as no request waits for them, and the +CMTI tail
    // stays until its line end arrives in the next call.
    router.parse_at_received_data("\r\nRING\r\n\r\n+CREG: 1,2\r\n\r\nERROR\r\n\r\nOK\r\n\r\n+CMTI: \"SM\",");
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].header, "RING");
    EXPECT_EQ(seen[1].header, "+CREG");
    EXPECT_EQ(seen[1].payload, "1,2");
    router.parse_at_received_data("3\r\n");
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[2].header, "+CMTI");
    EXPECT_EQ(seen[2].payload, "\"SM\",3");
}
