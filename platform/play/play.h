// play: the player library (stand-in). Ports carry a device stream; the
// session only uses port 0's information callback, through which the focus
// reports of a device's live preview arrive (JSON text first, the user
// pointer last). Preview pictures of the device library's virtual devices are
// handed to the window painter registered here.
#ifndef PLAY_PLAY_H
#define PLAY_PLAY_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PLAY_API __attribute__((visibility("default")))

typedef void (*PlayInfoCallback)(const char* info, int32_t type, void* reserved1, int32_t reserved2,
                                 int32_t reserved3, void* user);
typedef void (*PlayAuxCallback)(int32_t port, const uint8_t* data, uint32_t size, void* user);

// A decoded frame as the player describes it to a decode callback; type 3 is
// a picture in planar YUV 4:2:0 (width x height luma bytes, then the two
// chroma planes of a quarter of that each).
typedef struct PLAY_FRAME_INFO
{
    int32_t nWidth;
    int32_t nHeight;
    int32_t nStamp;
    int32_t nType;
    int32_t nFrameRate;
} PLAY_FRAME_INFO;
typedef void (*PlayDecodeCallback)(int32_t port, const uint8_t* data, int32_t size, const PLAY_FRAME_INFO* frame,
                                   void* user, int32_t reserved);

// Installs (or with a null callback removes) the information callback of a port. 1 on success.
PLAY_API int32_t PlaySetInfoCallback(int32_t port, PlayInfoCallback callback, void* user);
PLAY_API int32_t PlaySetAuxCallback(int32_t port, PlayAuxCallback callback, void* user);
PLAY_API int32_t PlayStop(int32_t port);
PLAY_API int32_t PlayCloseStream(int32_t port);
PLAY_API int32_t PlayFreePort(int32_t port);
PLAY_API int32_t PlayInputData(int32_t port, const uint8_t* data, uint32_t size);
PLAY_API int32_t PlayQueryPortValue(int32_t port);
// The bytes of the last PlayInputData on a port (for tests): how many there
// were; at most capacity of them are copied.
PLAY_API int32_t PlayGetLastInput(int32_t port, uint8_t* buffer, uint32_t capacity);
// The information callback installed on a port (for tests): 1 when there is one.
PLAY_API int32_t PlayGetInfoCallback(int32_t port, PlayInfoCallback* callback, void** user);

// Paints one preview picture into a window: the window handle given to the
// device library's preview, a 32-bit RGB picture (width x height pixels) that
// shows the channel's name and the time. Called on the preview's thread.
typedef void (*PlayWindowPainter)(uintptr_t window, const uint32_t* pixels, int32_t width, int32_t height,
                                  void* user);
PLAY_API void PlaySetWindowPainter(PlayWindowPainter painter, void* user);
// The picture of one preview frame (for painters and tests): width x height
// pixels with a moving bar and the channel's name and time.
PLAY_API void PlayRenderTestPicture(uint32_t* pixels, int32_t width, int32_t height, const char* channelName,
                                    uint32_t frameNumber, const char* timeText);

#ifdef __cplusplus
}
#endif

#endif // PLAY_PLAY_H
