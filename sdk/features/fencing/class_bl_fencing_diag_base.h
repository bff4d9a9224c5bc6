#pragma once

#include "class_bl_fencing_base.h"

// Geo-fences over DIAG: every operation is one exchange with the 3000 ms
// time-out. A failed exchange and a request the device refuses both answer 3;
// records and out-arguments are written only on success.
class DEVLINK_EXPORT class_bl_fencing_diag_base : public class_bl_fencing_base
{
    Q_OBJECT
public:
    explicit class_bl_fencing_diag_base(QObject* parent = nullptr);

    // num.num is at most 20, the size of num.ids.
    int get_fencing_num(fencing_num& num) override;
    // The item is zeroed and filled; its id is 0 afterwards (the caller puts it back).
    int get_fencing_item(unsigned short id, fencing_item& item) override;
    // On success the item's id and number, and the two outputs, are the device's
    // values for the new fence; a refused add leaves the item as it was.
    int add_fencing_item(fencing_item& item, unsigned short& id, unsigned short& number) override;
    int del_fencing_item(unsigned short id) override;
    int modify_fencing_item(fencing_item item) override;

private:
    template <typename Build, typename Decode>
    int run(Build build, Decode decode) const;
};
