#pragma once

#include "platform/connectivity/IConnectivity.h"

namespace Platform {

// The one switch that every simulated service follows. The device starts online.
class SimulatedConnectivity final : public IConnectivity {
public:
    // What the simulated services report while the device is offline.
    static constexpr const char* OfflineMessage = "No connection";

    static SimulatedConnectivity& Get();

    bool IsOnline() const override { return m_bOnline; }
    void SetOnline(bool bOnline);

private:
    bool m_bOnline = true;
};

}  // namespace Platform
