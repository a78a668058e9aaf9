#pragma once
// What the advertising service reports, and to whom. Listeners are components that implement
// these interfaces; the service holds them by weak handle, so a listener destroyed before its
// report simply misses it. Every report arrives during a later frame, never inside the call
// that caused it.

#include "engine/core/FieldTraits.h"

#include <array>
#include <string>

namespace arena {

enum class AdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class AdsLoadError {
    Unknown,
    Initialization,
    InternalError,
    InvalidArgument,
    NoFill,
    Timeout
};
enum class AdsShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};
/// Completed: watched to the end. Skipped: closed early by the player.
enum class AdsShowCompletionState { Skipped, Completed, Unknown };

template <>
struct EnumNames<AdsInitializationError> {
    static constexpr std::array<const char*, 4> names{"Unknown", "InternalError", "InvalidArgument",
                                                      "AdBlockerDetected"};
};
template <>
struct EnumNames<AdsLoadError> {
    static constexpr std::array<const char*, 6> names{
        "Unknown", "Initialization", "InternalError", "InvalidArgument", "NoFill", "Timeout"};
};
template <>
struct EnumNames<AdsShowError> {
    static constexpr std::array<const char*, 8> names{
        "Unknown",         "NotInitialized", "NotReady",       "VideoPlayerError",
        "InvalidArgument", "NoConnection",   "AlreadyShowing", "InternalError"};
};
template <>
struct EnumNames<AdsShowCompletionState> {
    static constexpr std::array<const char*, 3> names{"Skipped", "Completed", "Unknown"};
};

class IAdsInitializationListener {
public:
    virtual ~IAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdsInitializationError error,
                                        const std::string& message) = 0;
};

class IAdsLoadListener {
public:
    virtual ~IAdsLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, AdsLoadError error,
                                  const std::string& message) = 0;
};

class IAdsShowListener {
public:
    virtual ~IAdsShowListener() = default;
    virtual void OnShowFailure(const std::string& placementId, AdsShowError error,
                               const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, AdsShowCompletionState state) = 0;
};

}  // namespace arena
