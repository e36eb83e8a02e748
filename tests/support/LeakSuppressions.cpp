// The leaks LeakSanitizer leaves unreported, built into every test and fuzz
// target of the sanitizer build and into the host that the host tests run:
// the embedded Java VM keeps its memory until the process ends, both its own
// (libjvm.so) and that of its zip natives, whose inflaters a collection frees
// only some time after their last use. And what SDL (2.26) leaves allocated
// inside the D-Bus library at exit: it does not call dbus_shutdown(), which
// alone frees D-Bus's process-wide state. Nothing else is excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:Java_java_util_zip_\n"
           "leak:libdbus-1.so\n";
}
