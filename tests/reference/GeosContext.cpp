/*
 * Owns one GEOS reentrant context and keeps the last message GEOS reports through it.
 */
#include "reference/GeosContext.h"

GeosContext::GeosContext() : handle_(GEOS_init_r())
{
    GEOSContext_setErrorMessageHandler_r(handle_, &GeosContext::OnMessage, this);
}

GeosContext::~GeosContext() { GEOS_finish_r(handle_); }

void GeosContext::OnMessage(const char* message, void* self)
{
    static_cast<GeosContext*>(self)->lastError_ = message ? message : "";
}
