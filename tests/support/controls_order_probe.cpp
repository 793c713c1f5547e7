// Compiled by the room-order tests: the forms room's header, seen from the controls room below it, which must
// reach the application only through its link.
#include <zyk/platform/vcl/forms/application.h>

int main() { return zyk::Application ? 0 : 1; }
