// The automation bridge: a small Python program run with the interpreter that carries LibreOffice's
// UNO language binding. It connects to the office process through its pipe and carries out, one
// line of JSON at a time on its standard input, the calls the C++ side asks for on the objects it
// keeps, answering each with one line of JSON on its standard output:
//
//   {"op": "connect", "url": U, "timeout": S}             -> {"result": {"$obj": 1}} (the service manager)
//   {"op": "call", "obj": N, "method": M, "args": [...]}  -> {"result": value} or {"error": text}
//   {"op": "release", "obj": N}                           -> no answer
//   {"op": "terminate"}                                   -> {"result": true} when the office agreed to end
//
// Values are JSON's own, plus {"$obj": N} (an object the bridge keeps), {"$props": [{"Name": n,
// "Value": v}, ...]} (a sequence of property values), {"$short": n} (a 16-bit integer) and
// {"$array": [...]} (a sequence).
#include "platform/office/uno_bridge_script.h"

namespace korva::office {

const char* UnoBridgeScript() {
  return R"PY(
import json, os, sys, time

answers = os.fdopen(os.dup(1), "w", encoding="utf-8")
os.dup2(2, 1)  # whatever else writes to the standard output goes to the error stream

try:
    import uno
    from com.sun.star.beans import PropertyValue
except Exception as e:
    answers.write(json.dumps({"error": "UNO: " + str(e)}) + "\n")
    answers.flush()
    sys.exit(1)

objects = {}
counter = [0]
manager = [None]  # the service manager connected to

def keep(obj):
    counter[0] += 1
    objects[counter[0]] = obj
    return {"$obj": counter[0]}

def to_uno(value):
    if isinstance(value, dict):
        if "$obj" in value:
            return objects[value["$obj"]]
        if "$props" in value:
            props = []
            for p in value["$props"]:
                prop = PropertyValue()
                prop.Name = p["Name"]
                prop.Value = to_uno(p["Value"])
                props.append(prop)
            return tuple(props)
        if "$short" in value:
            return uno.Any("short", value["$short"])
        if "$array" in value:
            return tuple(to_uno(v) for v in value["$array"])
    return value

def from_uno(value):
    if value is None or isinstance(value, (bool, int, float, str)):
        return value
    if isinstance(value, tuple) and value and all(getattr(v, "typeName", "") == "com.sun.star.beans.PropertyValue" for v in value):
        return {"$props": [{"Name": v.Name, "Value": from_uno(v.Value)} for v in value]}
    if isinstance(value, tuple):
        return {"$array": [from_uno(v) for v in value]}
    if isinstance(value, uno.Enum):
        return value.value
    if hasattr(value, "__pyunostruct__"):
        return None
    return keep(value)

def terminate():
    desktop = manager[0].createInstance("com.sun.star.frame.Desktop")
    try:
        return bool(desktop.terminate())
    except Exception as e:
        # The office may drop the connection as it ends, before its answer arrives.
        if type(e).__name__ == "DisposedException":
            return True
        raise

def error_text(e):
    message = getattr(e, "Message", None)
    return type(e).__name__ + (": " + message if message else (": " + str(e) if str(e) else ""))

def connect(url, timeout):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + timeout
    while True:
        try:
            context = resolver.resolve(url)
            return context.ServiceManager
        except Exception:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.05)

for line in sys.stdin:
    request = json.loads(line)
    op = request.get("op")
    if op == "release":
        objects.pop(request["obj"], None)
        continue
    try:
        if op == "connect":
            manager[0] = connect(request["url"], request["timeout"])
            answer = {"result": keep(manager[0])}
        elif op == "terminate":
            answer = {"result": terminate()}
        elif op == "call":
            target = objects[request["obj"]]
            args = [to_uno(a) for a in request["args"]]
            answer = {"result": from_uno(getattr(target, request["method"])(*args))}
        else:
            answer = {"error": "unknown request " + str(op)}
    except Exception as e:
        answer = {"error": error_text(e)}
    answers.write(json.dumps(answer) + "\n")
    answers.flush()
)PY";
}

}  // namespace korva::office
