#pragma once

#include "class_bl_setting_base.h"

// Members and log deletion over DIAG: one exchange per operation (reading all
// members: the list, then one per member). Every failure answers 3, and outputs
// are written only on success.
class DEVLINK_EXPORT class_bl_setting_diag_base : public class_bl_setting_base
{
    Q_OBJECT
public:
    explicit class_bl_setting_diag_base(QObject* parent = nullptr);

    int setting_get_member_list(int& count, int& second, int* indexes) override;
    int setting_get_all_members(QVector<class_member>& members, int& second) override;
    int setting_get_one_member(int index, class_member& member) override;
    int setting_add_member(class_member& member) override;
    int setting_delete_member(int index) override;
    int setting_modify_member(class_member& member) override;
    int setting_delete_history(QString& name) override;
    int setting_delete_position(QString& name) override;

    static constexpr int time_out_ms = 1200;

private:
    // Builds with make, sends, and decodes with parse: 0, or 3 for any failure.
    template <typename Make, typename Parse>
    int run(Make make, Parse parse);
};
