// Tarnwick never looks up user accounts. Readline's tilde expansion and
// user-name completion would pull the C library's account lookup into the
// program, and in a static program that needs the library's shared
// modules at run time. These stand-ins find no account, so "~user" stays
// as typed and the program needs nothing beside itself.
#include <pwd.h>

extern "C" {

struct passwd* getpwnam(const char*) { return nullptr; }
struct passwd* getpwuid(uid_t) { return nullptr; }
struct passwd* getpwent() { return nullptr; }
void setpwent() {}
void endpwent() {}

}  // extern "C"
