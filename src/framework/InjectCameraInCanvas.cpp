/*
 * Hands the scene camera to a canvas once injection has filled both pointers.
 */
#include "framework/InjectCameraInCanvas.h"

#include "core/CoreExceptions.h"
#include "framework/CameraHandler.h"
#include "platform/ui/Canvas.h"

void InjectCameraInCanvas::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.In(_cameraHandler);
    in.Get(_canvas);
}

void InjectCameraInCanvas::OnSyncStart() {
    // In does not report a missing service, so the check is made here; MonoDI logs the exception
    // and skips this component's remaining start hooks.
    if (!_cameraHandler) throw MissingObjectException("InjectCameraInCanvas: the scene has no CameraHandler");
    if (!_canvas) throw MissingObjectException("InjectCameraInCanvas: no Canvas on " + gameObject()->name());
    _canvas->worldCamera = _cameraHandler->Camera;
}
