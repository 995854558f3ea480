#include "platform/handler_gate.h"

namespace platform::detail {
namespace {
bool g_stopped = false;
int g_teardowns = 0;
}  // namespace

bool HandlersStopped() { return g_stopped || g_teardowns > 0; }
void StopHandlers() { g_stopped = true; }
void ResumeHandlers() { g_stopped = false; }

TeardownScope::TeardownScope() { ++g_teardowns; }
TeardownScope::~TeardownScope() { --g_teardowns; }

}  // namespace platform::detail
