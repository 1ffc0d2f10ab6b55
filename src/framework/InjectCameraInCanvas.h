#pragma once
// Gives the canvas on its object the camera of the scene's CameraHandler as its world camera.
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"

class CameraHandler;
class Canvas;

class InjectCameraInCanvas : public InjectedMono {
public:
    void DeclareInjection(InjectionPoints& in) override;
    void OnSyncStart() override;

private:
    CameraHandler* _cameraHandler = nullptr;
    Canvas* _canvas = nullptr;
};
