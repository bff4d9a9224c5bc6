#pragma once

#include "class_bl_positioning_setting_base.h"

// Continuous positioning and positioning schedules over DIAG: every operation is
// one exchange with the 2000 ms time-out. A failed exchange answers 3; a request
// the device refuses answers 5 (it changed nothing), except the read of
// continuous positioning, which answers 0 and leaves its outputs as they were.
// Out-arguments and records are written only on success.
class DEVLINK_EXPORT class_bl_positioning_setting_diag_base : public class_bl_positioning_setting_base
{
    Q_OBJECT
public:
    explicit class_bl_positioning_setting_diag_base(QObject* parent = nullptr);

    int get_positioning_continous(unsigned short& interval, unsigned int& duration) override;
    int set_positioning_continous(unsigned short& interval, unsigned int& duration) override;
    // count is at most 20, the size of ids.
    int get_postioning_scheduled_num(unsigned short& first, unsigned short& count,
                                     unsigned short* ids) override;
    // Leaves the schedule's id as the caller set it.
    int get_postioning_scheduled(class_positioning_scheduled& schedule, unsigned short id) override;
    // On success the schedule takes the device's id and number.
    int add_postioning_scheduled(class_positioning_scheduled& schedule) override;
    int delete_postioning_scheduled(unsigned short id) override;
    int edit_postioning_scheduled(class_positioning_scheduled& schedule) override;

private:
    template <typename Build, typename Decode>
    int run(Build build, Decode decode, int refused) const;
};
