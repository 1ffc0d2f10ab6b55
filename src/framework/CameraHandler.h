#pragma once
// A scene-wide service that offers the camera on its own object to other framework components.
#include "framework/InjectionPoints.h"
#include "framework/SingleMono.h"
#include "platform/camera/Camera.h"

class CameraHandler : public SingleMono {
public:
    ::Camera* Camera = nullptr;

    void DeclareInjection(InjectionPoints& in) override {
        SingleMono::DeclareInjection(in);
        in.Get(Camera);
    }
};
