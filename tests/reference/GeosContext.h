#pragma once
// GEOS through its reentrant C API: the judge's geometry, kept apart from the
// boolean engine's arithmetic. A context per judge, and geometries that free
// themselves with the context that made them.
#include <geos_c.h>

#include <memory>
#include <string>

struct GeosDeleter {
    GEOSContextHandle_t handle = nullptr;
    void operator()(GEOSGeometry* geometry) const
    {
        if (geometry) GEOSGeom_destroy_r(handle, geometry);
    }
};
using GeosGeometry = std::unique_ptr<GEOSGeometry, GeosDeleter>;

class GeosContext {
public:
    GeosContext();
    ~GeosContext();
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;

    GEOSContextHandle_t Handle() const { return handle_; }
    // Takes a geometry a GEOS call returned; null when the call failed.
    GeosGeometry Own(GEOSGeometry* geometry) const { return GeosGeometry(geometry, GeosDeleter{handle_}); }
    // GEOS's last error or notice, for a report.
    const std::string& LastError() const { return lastError_; }

private:
    static void OnMessage(const char* message, void* self);
    GEOSContextHandle_t handle_;
    std::string lastError_;
};
