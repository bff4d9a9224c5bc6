#pragma once

#include <QCoreApplication>
#include <QString>

class QNetworkReply;

// Why a request to a social service failed where the network itself may be
// fine: the user is told this rather than only that the network is not
// available.
enum class social_failure
{
    none,        // no answer at all, or one the caller judges itself
    certificate, // the server's certificate was refused
    too_large,   // the answer passed the size every answer is held to
    redirected,  // the service sent the request elsewhere; it was not followed
};

class class_social_failure
{
    Q_DECLARE_TR_FUNCTIONS(class_social_failure)

public:
    // Answers are read up to this many bytes; a longer one fails the request.
    static constexpr qint64 max_answer_bytes = 1 << 20;

    // The failure a finished Graph reply carries (none for other replies).
    static social_failure of(const QNetworkReply* reply);
    // The message for a request without a usable answer: network_text (the
    // caller's own "network is not available" text) for none, followed by the
    // certificate's refusal for certificate; its own text for the others.
    static QString message(const QString& network_text, social_failure failure);
};
