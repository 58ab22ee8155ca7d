#include "helper/JsonKeyPath.h"

#include <cstdio>

bool FindJsonKeyPath(const std::string& key, const std::string& nodeName, const Json::Value& node,
                     std::list<std::string>& path, int& kind)
{
    auto indexed = [](const std::string& name, Json::ArrayIndex i) {
        char text[64];
        std::snprintf(text, sizeof(text), "%s[%u]", name.c_str(), i);
        return std::string(text);
    };
    if (node.isObject()) {
        for (const std::string& name : node.getMemberNames()) {
            const Json::Value& member = node[name];
            if (name == key) {
                path.push_back(key);
                Json::ValueType type = member.type();
                kind = type == Json::booleanValue ? 2 : (type == Json::intValue || type == Json::uintValue ? 1 : 0);
                return true;
            }
            if (member.isObject()) {
                if (FindJsonKeyPath(key, name, member, path, kind)) {
                    path.push_back(name);
                    return true;
                }
            } else if (member.isArray()) {
                for (Json::ArrayIndex i = 0; i < member.size(); ++i)
                    if (FindJsonKeyPath(key, name, member[i], path, kind)) {
                        path.push_back(indexed(name, i));
                        return true;
                    }
            }
        }
    } else if (node.isArray()) {
        for (Json::ArrayIndex i = 0; i < node.size(); ++i)
            if (FindJsonKeyPath(key, nodeName, node[i], path, kind)) {
                path.push_back(indexed(nodeName, i));
                return true;
            }
    }
    return false;
}
