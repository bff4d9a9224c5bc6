#pragma once

#include "class_bl_contact_base.h"

#include <QByteArray>
#include <QString>

class QTextStream;
class class_response_cmd;
class class_send_cmd;

// Contacts over DIAG: reads the device's phone book (device memory and SIM) into a
// cache and writes, deletes and groups contacts. Contacts travel as vCard 2.1 text,
// which this class encodes and decodes in memory as UTF-8.
class DEVLINK_EXPORT class_bl_contact_diag_base : public class_bl_contact_base
{
    Q_OBJECT
public:
    explicit class_bl_contact_diag_base(QObject* parent = nullptr);

    int contact_load() override;
    int contact_load(MEMORY_LOCATION location) override;
    int contact_get_all(QList<class_contact>& contacts, MEMORY_LOCATION location) override;
    int contact_add(int& index, const class_contact& contact) override;
    int contact_edit(const class_contact& contact) override;
    int contact_delete(int index, MEMORY_LOCATION location) override;
    int contact_delete_all(int group_id, MEMORY_LOCATION location) override;
    int contact_get_groups(QList<class_contact_group>& groups) override;
    int contact_add_group(int& id, const class_contact_group& group) override;
    int contact_edit_group(const class_contact_group& group) override;
    int contact_get_sim_field_para(MEMORY_LOCATION location, int field, int& first, int& second) override;

    virtual int contact_load_index(QList<int>& indexes, MEMORY_LOCATION location);
    virtual int contact_load_content(QList<class_contact>& contacts, QList<int> indexes,
                                     MEMORY_LOCATION location, int base);
    virtual int contact_load_group(QList<class_contact_group>& groups, quint16 group_number);

    // The vCard 2.1 codec: N, TEL, EMAIL and ADR; everything else is ignored.
    int encode_contact_vcard_file(const class_contact& contact, QByteArray& vcard) const;
    void encode_contact_vcard_file_name(const class_contact& contact, QTextStream& out) const;
    void encode_contact_vcard_file_phone_num(const class_contact& contact, QTextStream& out) const;
    void encode_contact_vcard_file_email(const class_contact& contact, QTextStream& out) const;
    void encode_contact_vcard_file_postal_address(const class_contact& contact, QTextStream& out) const;
    void decode_contact_vcard_file(class_contact& contact, const QByteArray& vcard) const;
    void get_contact_infor_from_str(class_contact& contact, const QString& line) const;
    void add_name_to_contact(class_contact& contact, const QString& line) const;
    void add_tel_to_contact(class_contact& contact, const QString& line) const;
    void add_email_to_contact(class_contact& contact, const QString& line) const;
    void add_adr_to_contact(class_contact& contact, const QString& line) const;
    // How many characters of text equal the one-character separator.
    static int find_comma_total(const QString& text, const QString& separator);
    // Position of its n-th occurrence (from 0), or -1.
    static int find_comma_position(const QString& text, int n, const QString& separator);
    // The text before its n-th occurrence, or empty when there are not that many.
    static QString find_str_before_comma(const QString& text, int n, const QString& separator);

    int time_out() const { return m_time_out; }

private:
    // One request and its reply: 0, 3 when the exchange failed, 4 when nothing was built.
    int exchange(class_response_cmd& reply, const class_send_cmd& cmd, int built);
    int fail(int code);
    int write_contact(const class_contact& contact, int operation, int& index);

    QList<class_contact> m_contact_cache;
    int m_total = 0; // contacts of the last full load
    QList<int> m_all_indexes;
    QList<int> m_me_indexes;
    QList<int> m_sm_indexes;
    QList<class_contact_group> m_group_cache;
};
