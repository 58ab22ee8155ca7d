// A folder that quillon_rooms names neither a service nor a feature.
#pragma once
