"""A NetworkManager stand-in for the dialer tests: python-dbusmock's networkmanager template
with activations that the test plays step by step.

Loaded by tests/support/NmStandIn.cpp as `python3 -m dbusmock --system --template <this file>`
on a private bus. Extra methods on the mock interface (org.freedesktop.DBus.Mock) of
/org/freedesktop/NetworkManager:
  SetActivationScript(id, steps)  activating the connection `id` creates an active connection
                                  in state ACTIVATING on the first device; each Advance() then
                                  plays the next step: ("device", NMDeviceState) or
                                  ("active", NMActiveConnectionState)
  RefuseActivation(id)            activating `id` fails with a D-Bus error
  Advance() -> b                  plays the next step of the running activation (false: none)
  Activations() -> as             the ids activated so far, in order
  Deactivations() -> ao           the active connections deactivated so far
A connection without a script is activated at once, as the template does.
"""

import dbus
import dbusmock

from dbusmock.templates import networkmanager as _nm
from dbusmock.templates.networkmanager import *  # noqa: F401,F403 (the template's methods)

BUS_NAME = _nm.BUS_NAME
MAIN_OBJ = _nm.MAIN_OBJ
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

_scripts = {}
_refused = set()
_running = {"active": None, "device": None, "steps": []}
_activations = []
_deactivations = []


def _activate(self, conn, dev, ap):
    settings = dbusmock.get_object(conn).settings
    cid = str(settings["connection"]["id"])
    _activations.append(cid)
    if cid in _refused:
        raise dbus.exceptions.DBusException(
            "No suitable device found for this connection.",
            name="org.freedesktop.NetworkManager.UnknownConnection")
    if cid not in _scripts:
        return _nm.activate_connection(self, conn, dev, ap)
    manager = dbusmock.get_object(_nm.MANAGER_OBJ)
    devices = manager.GetDevices()
    device = dev if str(dev) != "/" else (devices[0] if devices else "/")
    active_paths = manager.Get(_nm.MANAGER_IFACE, "ActiveConnections")
    count = 0
    while dbus.ObjectPath("/org/freedesktop/NetworkManager/ActiveConnection/%d" % count) in active_paths:
        count += 1
    path = _nm.AddActiveConnection(self, [], conn, "/", str(count), dbus.UInt32(1))
    active = dbusmock.get_object(path)
    if str(device) != "/":
        active.Set(_nm.ACTIVE_CONNECTION_IFACE, "Devices", dbus.Array([device], signature="o"))
    _running.update(active=path, device=device, steps=list(_scripts[cid]))
    return dbus.ObjectPath(path)


def _deactivate(self, active_path):
    _deactivations.append(dbus.ObjectPath(active_path))
    active = dbusmock.get_object(active_path)
    active.Set(_nm.ACTIVE_CONNECTION_IFACE, "State", dbus.UInt32(4))
    _nm.deactivate_connection(self, active_path)


def load(mock, parameters):
    _nm.load(mock, parameters)
    manager = dbusmock.get_object(_nm.MANAGER_OBJ)
    manager.activate_connection = _activate
    manager.deactivate_connection = _deactivate


@dbus.service.method(dbusmock.MOCK_IFACE, in_signature="sa(su)", out_signature="")
def SetActivationScript(_self, cid, steps):
    _scripts[str(cid)] = [(str(kind), int(value)) for kind, value in steps]


@dbus.service.method(dbusmock.MOCK_IFACE, in_signature="s", out_signature="")
def RefuseActivation(_self, cid):
    _refused.add(str(cid))


@dbus.service.method(dbusmock.MOCK_IFACE, in_signature="", out_signature="b")
def Advance(_self):
    if not _running["steps"]:
        return False
    kind, value = _running["steps"].pop(0)
    if kind == "device":
        device = dbusmock.get_object(_running["device"])
        old = device.Get(_nm.DEVICE_IFACE, "State")
        device.Set(_nm.DEVICE_IFACE, "State", dbus.UInt32(value))
        # The client library takes a device's state from StateReason.
        device.Set(_nm.DEVICE_IFACE, "StateReason", (dbus.UInt32(value), dbus.UInt32(0)))
        device.EmitSignal(_nm.DEVICE_IFACE, "StateChanged", "uuu",
                          [dbus.UInt32(value), old, dbus.UInt32(0)])
    else:
        active = dbusmock.get_object(_running["active"])
        active.Set(_nm.ACTIVE_CONNECTION_IFACE, "State", dbus.UInt32(value))
    return True


@dbus.service.method(dbusmock.MOCK_IFACE, in_signature="", out_signature="as")
def Activations(_self):
    return dbus.Array(_activations, signature="s")


@dbus.service.method(dbusmock.MOCK_IFACE, in_signature="", out_signature="ao")
def Deactivations(_self):
    return dbus.Array(_deactivations, signature="o")
