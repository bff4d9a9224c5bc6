#pragma once

#include "social_failure.h"

#include <QPointer>
#include <QString>

class class_graph_reply;
class dlg_facebook;
class request_thread;
class QByteArray;
class QNetworkReply;
class QObject;
class QWidget;

// What the two Facebook models (the viewer's posting one and the advanced
// settings' sign-in one) do alike: open the OAuth dialog at the authorisation
// page and take its token, and run one Graph API request at a time on a
// request_thread. The model stays the thread's owner (its request_finished
// and slot_timeout slots hand the outcome here) and says every outcome to the
// user itself, in its own words.
class class_graph_call
{
public:
    enum outcome
    {
        no_request,     // nothing in flight: a late or foreign call
        network_failed, // no HTTP answer, or the time-out
        answered        // an HTTP answer, read into the reply
    };

    explicit class_graph_call(QObject* owner);
    ~class_graph_call();
    class_graph_call(const class_graph_call&) = delete;
    class_graph_call& operator=(const class_graph_call&) = delete;

    // The sign-in dialog on dialog_parent, its finished(int) connected to the
    // owner's finished_slot (a SLOT() signature), loading the authorisation page.
    static dlg_facebook* open_sign_in(QWidget* dialog_parent, const QString& app_id, QObject* receiver,
                                      const char* finished_slot);
    // The token of a finished dialog; the dialog is deleted (deferred) and the
    // pointer emptied. Empty when the user refused, closed it or it failed.
    static QString take_token(QPointer<dlg_facebook>& dialog);

    // Sends path on the configured graph host; a GET carries the token in its
    // Authorization header, a POST the body as it is.
    void start(const QString& path, const QString& method, const QByteArray& body, const QString& token);
    bool in_flight() const { return thread != nullptr; }
    // From the owner's request_finished: the thread ends, the answer is read
    // (step names the request in the debug output).
    outcome finish(QNetworkReply* reply, const QString& step, class_graph_reply* answer);
    // From the owner's slot_timeout: the request is abandoned.
    outcome time_out();
    // Why the last network_failed outcome had no answer, where that is more than
    // the network (none after a time-out).
    social_failure failure() const { return last_failure; }

private:
    void end_thread();

    QObject* owner;
    request_thread* thread;
    social_failure last_failure = social_failure::none;
};
