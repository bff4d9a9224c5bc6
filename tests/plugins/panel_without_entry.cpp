// A panel library that lacks the load_plugin export.
extern "C" __attribute__((visibility("default"))) int not_the_entry_point()
{
    return 0;
}
