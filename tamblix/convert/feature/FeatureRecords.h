// Records of the table-driven feature configurations (thermal pictures and
// measurement, snapshots and parking, picture and OSD features, network and
// telephony, location and radar, smart home and vehicles, door phones).
// Byte layout shared with the program and the device library; every record's
// size is the one the table engine runs it with.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tamblix/DoorPhoneRecords.h"

#include "protocol/ParamConvert.h"
#include "protocol/TimeSchedule.h"
#include "convert/media/MediaRecords.h"
#include "protocol/CommAttribute.h"

// ---- thermal pictures and measurement ----
struct tagCFG_THERMO_OPTION {
  int32_t nEZoom;
  int32_t nThermographyGamma;
  int32_t emColorization;
  int32_t nSmartOptimizer;
  int32_t bOptimizedRegion;
  int32_t emOptimizedRegionType;
  int32_t nRegionNum;
  int32_t nRegions[80][4];
  int32_t nAgc;
  int32_t nAgcMaxGain;
  int32_t nAgcPlateau;
  int32_t emMode;
  int32_t nAutoLowToHigh, nAutoLHROI, nAutoHighToLow, nAutoHLROI;
  int32_t nHighTempAgc, nHighTempAgcMaxGain, nHighTempAgcPlateau;
  int32_t nBaseBrightness;
  int32_t nStretchIntensity;
  uint32_t nContrastRect[4];
};
struct tagCFG_THERMOGRAPHY_INFO {
  int32_t nCount;
  tagCFG_THERMO_OPTION stuOptions[16];
};
static_assert(sizeof(tagCFG_THERMOGRAPHY_INFO) == 22020, "ThermographyOptions layout");

struct tagCFG_RULE_ALARM_SETTING {
  int32_t nId;
  int32_t bEnable;
  int32_t emResult;
  int32_t emAlarmCondition;
  float fThreshold;
  float fHysteresis;
  int32_t nDuration;
};
struct tagCFG_THERMOMETRY_RULE {
  int32_t bEnable;
  int32_t nPresetId;
  int32_t nRuleId;
  char szName[128];
  int32_t emType;
  uint32_t nCoordinates[64][2];
  int32_t nCoordinateCnt;
  int32_t nT;
  tagCFG_RULE_ALARM_SETTING stuAlarmSetting[64];
  int32_t nAlarmSettingCnt;
  int32_t bLocalEnable;
  float fObjectEmissivity;
  int32_t nObjectDistance;
  int32_t nReflectedTemp;
  int32_t emAreaSubType;
};
struct tagCFG_THERMOMETRY_RULE_INFO {
  int32_t nCount;
  tagCFG_THERMOMETRY_RULE stuRules[512];
};
static_assert(sizeof(tagCFG_THERMOMETRY_RULE) == 2480, "thermometry rule layout");
static_assert(sizeof(tagCFG_THERMOMETRY_RULE_INFO) == 1269764, "ThermometryRule layout");

struct tagCFG_TEMP_STATISTICS {
  int32_t bEnable;
  char szName[128];
  int32_t emType;
  int32_t nPeriod;
};
struct tagCFG_TEMP_STATISTICS_INFO {
  int32_t nCount;
  tagCFG_TEMP_STATISTICS stuStatistics[64];
};
static_assert(sizeof(tagCFG_TEMP_STATISTICS_INFO) == 8964, "TemperatureStatistics layout");

struct tagCFG_THERMOMETRY_INFO {
  int32_t nRelativeHumidity;
  float fAtmosphericTemperature;
  float fObjectEmissivity;
  int32_t nObjectDistance;
  float fReflectedTemperature;
  int32_t emTemperatureUnit;
  int32_t bIsothermEnable;
  int32_t nMinLimitTemp, nMediumTemp, nMaxLimitTemp, nSaturationTemp;
  int32_t nIsothermRect[4];
  int32_t bColorBarDisplay;
  int32_t bHotSpotFollow;
  int32_t bTemperEnable;
  int32_t nHighCTMakerColor[4];
  int32_t nLowCTMakerColor[4];
};
static_assert(sizeof(tagCFG_THERMOMETRY_INFO) == 104, "HeatImagingThermometry layout");

struct tagCFG_FLAT_FIELD_CORRECTION_INFO {
  int32_t emMode;
  int32_t nPeriod;
};
struct tagCFG_THERMO_FUSION_INFO {
  uint32_t nMode;
  uint32_t nRate;
};
struct tagCFG_LCE_STATE_INFO {
  uint32_t nLCEValue;
  uint32_t nHistGramValue;
};

// ---- snapshots, display points, numbering, parking ----
struct tagCFG_TRAFFIC_SNAP_MOSAIC_INFO {
  int32_t bEnable;
  int32_t nPicCompressRate;
  int32_t bUploadNormalSnap;
};
struct tagCFG_SNAPSHOT_RULE {
  int32_t nRuleType;
  int32_t nRepeatInterval;
  int32_t emSnapShotType[4];  // 1 "Near", 2 "Far"
  int32_t nSingleInterval[4];
};
struct tagCFG_SCENE_SNAPSHOT_PRESET {
  int32_t nPresetID;
  int32_t nRuleNum;
  tagCFG_SNAPSHOT_RULE stuRules[32];
};
struct tagCFG_SCENE_SNAPSHOT_RULE_INFO {
  int32_t nPresetNum;
  tagCFG_SCENE_SNAPSHOT_PRESET stuPresets[32];
};
static_assert(sizeof(tagCFG_SCENE_SNAPSHOT_RULE_INFO) == 41220, "SceneSnapShotWithRule layout");
struct tagCFG_TSPOINT_INFO {
  uint32_t nDisplay[3][2];
  uint32_t nScreen[3][2];
};
struct tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO {
  int32_t bEnable;
  int32_t nTrustListNum;
  char szTrustList[1024][96];
};
static_assert(sizeof(tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO) == 98312, "ParkingSpaceAccessFilter layout");
struct tagCFG_PARKING_LIGHT_GROUP {
  int32_t bEnable;
  int32_t nLanes[64];
  int32_t nLaneNum;
  int32_t bAcceptNetCtrl;
};
struct tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO {
  int32_t nGroupNum;
  tagCFG_PARKING_LIGHT_GROUP stuGroups[8];
};
static_assert(sizeof(tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO) == 2148, "ParkingSpaceLightGroup layout");
struct LevelSeparateConfig {
  int32_t nMode;
  int32_t bEnable;
  int32_t nLevel;
  int32_t bVideoEnable;
  struct {
    int32_t emType;  // 1 "Video", 2 "Picture"
    int32_t emTime;  // 1 "Day", 2 "Night"
    int32_t nLevel;
  } stuLevelSeparate[4];
};

// ---- picture, privacy masks, OSD and audio ----
struct tagCFG_PRIVACY_MASK {
  int32_t bEnable;
  float fPosition[3];
  uint8_t reserved1[32];
  int32_t emShapeType;  // 1 "Rect", 2 "Polygon"
  int32_t nRect[4];
  int32_t nPolygonNum;
  Point stuPolygon[20];
  SizedColor stuColor;
  int32_t emMosaic;  // 1..5 for 0, 8, 16, 24, 32
  uint8_t reserved2[8];
};
struct tagCFG_PRIVACY_MASKING_INFO {
  int32_t nMaskNum;
  uint8_t reserved[4];
  tagCFG_PRIVACY_MASK stuMasks[64];
};
static_assert(sizeof(tagCFG_PRIVACY_MASKING_INFO) == 16904, "PrivacyMasking layout");
struct tagCFG_VIDEO_WIDGET2_INFO {
  int32_t nOSDLineSpacing;
};
struct tagCFG_VIDEO_WIDGET_NUMBER_STAT_INFO {
  int32_t bEncodeBlend;
  SizedColor stuFrontColor;
  SizedColor stuBackColor;
  int32_t emTextAlign;
  tagCFG_SIZED_RECT stuRect;
  int32_t bShowEnterNum;
  int32_t bShowExitNum;
};
static_assert(sizeof(tagCFG_VIDEO_WIDGET_NUMBER_STAT_INFO) == 76, "VideoWidgetNumberStat layout");
struct tagCFG_VIDEO_IN_DAY_NIGHT_INFO {
  struct {
    int32_t emType;  // 1 "Electron", 2 "Mechanism"
    int32_t emMode;  // 1 "Color" .. 7 "IO"
    int32_t nSensitivity;
    int32_t nDelay;
  } stuSections[3];
};
static_assert(sizeof(tagCFG_VIDEO_IN_DAY_NIGHT_INFO) == 48, "VideoInDayNight layout");
struct tagCFG_VIDEO_MOSAIC_INFO {
  int32_t bEnable;
  int32_t nMosaic;
  int32_t nRegionNum;
  int32_t nRegions[4][4];
};
struct tagCFG_ATMOSPHERE_OSD_INFO {
  int32_t bEncodeBlend;
  uint32_t nMask;
};
struct tagCFG_OSD_SYSABNORMAL_INFO {
  SizedColor stuBackColor;
  int32_t bEncodeBlend;
  SizedColor stuFrontColor;
  int32_t bPreviewBlend;
  tagCFG_SIZED_RECT stuRect;
  int32_t nDisplayTime;
  int32_t bNetAbort, bIPConflict, bVoltageStatus, bOutputCurrentStatus, bSDHotPlug, bSDLowSpace, bSDFailure, bDestroy;
};
static_assert(sizeof(tagCFG_OSD_SYSABNORMAL_INFO) == 104, "OSDSysAbnormal layout");
struct tagCFG_NET_AUTO_ADAPT_ENCODE_INFO {
  int32_t nMainIPSmooth;
  uint8_t reserved[28];
  struct {
    int32_t nIPSmooth;
    int32_t nAdaptEnable;
  } stuExtra[4];
};
static_assert(sizeof(tagCFG_NET_AUTO_ADAPT_ENCODE_INFO) == 64, "NetAutoAdaptEncode layout");
// "FreeCombination": three levels of caller-owned arrays.
struct tagCFG_FREECOMBINATION_WINDOW {
  int32_t nMaxCount;
  int32_t nRetCount;
  int32_t* pnCombination;
};
struct tagCFG_FREECOMBINATION_MODE {
  int32_t nSplitMode;
  int32_t nMaxWindow;
  int32_t nRetWindow;
  tagCFG_FREECOMBINATION_WINDOW* pstuWindows;
};
struct tagCFG_FREECOMBINATION_INFO {
  uint32_t nMaxMode;
  int32_t nRetMode;
  tagCFG_FREECOMBINATION_MODE* pstuModes;
};
struct tagCFG_DEVICE_INFO_INFO {
  char szSerial[64];
  char szMode[64];
  char szResolution[16];
  char szCameraID[16];
};
struct tagCFG_AUDIO_MIX_CHANNEL_INFO {
  int32_t nCount;
  struct {
    int32_t nCount;
    int32_t nCombination[32];
  } stuChannels[16];
};
static_assert(sizeof(tagCFG_AUDIO_MIX_CHANNEL_INFO) == 2116, "AudioMixChannel layout");
struct tagCFG_AUDIO_TOUCH_INFO {
  int32_t bEnable;
  int32_t nCount;
  int32_t nPitch[64];
};

// ---- network, wireless, telephony, platform access ----
struct tagCFG_HTTPS_INFO {
  int32_t bEnable;
  int32_t nPort;
  char szRootCertificatePath[128];
  char szCountry[8];
  char szState[64];
  char szLocatity[64];
  char szOrganization[64];
  char szOrganizationUnit[64];
  char szCommonName[128];
  char szEmail[128];
  char szName[128];
  char szPath[128];
  int32_t nUsefulLife;
};
static_assert(sizeof(tagCFG_HTTPS_INFO) == 916, "Https layout");
struct tagCFG_WLAN_NETWORK {
  char szIPAddress[40];
  char szSubnetMask[40];
  char szDefaultGateway[40];
  int32_t bDhcpEnable;
  char szDnsServers[2][40];
};
struct tagCFG_WLAN_INTERFACE {
  char szWlanName[32];
  int32_t bEnable;
  char szSSID[36];
  int32_t bConnectEnable;
  int32_t bLinkEnable;
  int32_t nLinkMode;
  int32_t nEncryption;
  int32_t nAuthentication;
  int32_t nDataEncryption;
  int32_t nKeyType;
  int32_t nKeyID;
  char szKeys[4][128];
  int32_t bKeyFlag;
  int32_t nEapMethod;
  int32_t nEapAuthType;
  char szEapIdentity[64];
  char szEapAnonymousID[64];
  char szEapPassword[64];
  char szEapCaCert[512];
  char szEapUserCert[512];
  tagCFG_WLAN_NETWORK stuNetwork;
};
static_assert(sizeof(tagCFG_WLAN_INTERFACE) == 2048, "WLan interface layout");
struct tagCFG_WLAN_INFO {
  int32_t nWlanNum;
  tagCFG_WLAN_INTERFACE stuWlan[8];
};
struct tagCFG_PSTN_PERSON_SERVER_INFO {
  int32_t bEnable;
  int32_t nServerNum;
  struct {
    char szName[128];
    char szNumber[32];
  } stuServers[8];
};
static_assert(sizeof(tagCFG_PSTN_PERSON_SERVER_INFO) == 1288, "PSTNPersonServer layout");
struct tagCFG_PSTN_TESTPLAN_INFO {
  int32_t bEnable;
  int32_t nPeriod;
  int32_t nAlarmServerNum;
  int32_t nAlarmServer[8];
};
struct tagCFG_G3G4AUTOCHANGE_INFO {
  int32_t bEnable;
};
struct tagCFG_VSP_SCYDKD_INFO {
  int32_t bEnable;
  char szServerIP[128];
  int32_t nServerPort;
  char szDeviceID[32];
  char szUserName[32];
};
static_assert(sizeof(tagCFG_VSP_SCYDKD_INFO) == 200, "VSP_SCYDKD layout");
struct tagCFG_PLATFORM_MONITOR_IPC_INFO {
  int32_t bEnable;
  char szAddress[128];
  int32_t nPort;
  char szUserName[64];
  char szPassword[64];
  int32_t emStreamType;    // 1 "Main", 2 "Extra1"
  int32_t emProtocolType;  // 1 "Onvif", 0 the other protocol
  int32_t nChannel;
};
static_assert(sizeof(tagCFG_PLATFORM_MONITOR_IPC_INFO) == 276, "PlatformMonitorIPC layout");
struct tagCFG_CHECKCODE_INFO {
  int32_t bEnable;
  int32_t nCodeNum;
  char szCode[10][32];
};
struct tagCFG_DROPBOXTOKEN_INFO {
  char szKey[128];
  int32_t bKeyValid;
};
struct tagCFG_POLICEMAP_INFO {
  char szPoliceMap[64][32];
  int32_t nCount;
};

// ---- location, PTZ, radar, tracking, alarm ----
struct tagCFG_DEVLOCATION_INFO {
  uint32_t nLongitude;
  uint32_t nLatitude;
  double dbAltitude;
  int32_t bEnable;
  float fSurfaceHeight;
};
static_assert(sizeof(tagCFG_DEVLOCATION_INFO) == 24, "DevLocation layout");
struct tagCFG_CALIBRATE_POINT {
  uint32_t nHeight;
  uint32_t nWidth;
  float fPosition[3];
  uint32_t nLocation[2];
  uint32_t nHFOV;
  uint32_t nVFOV;
};
struct tagCFG_LOCATION_CALIBRATE_ENTRY {
  uint32_t nID;
  char szName[128];
  int32_t bEnable;
  uint32_t nLongitude;
  uint32_t nLatitude;
  double dbAltitude;
  tagCFG_CALIBRATE_POINT stuPairs[5][2];
  int32_t nPairNum;
};
struct tagCFG_LOCATION_CALIBRATE_INFO {
  uint32_t nVisualMaxHFOV, nVisualMaxVFOV, nThermoMaxHFOV, nThermoMaxVFOV;
  tagCFG_LOCATION_CALIBRATE_ENTRY stuInfo[64];
  int32_t nInfoNum;
};
static_assert(sizeof(tagCFG_LOCATION_CALIBRATE_ENTRY) == 520, "calibrate entry layout");
static_assert(sizeof(tagCFG_LOCATION_CALIBRATE_INFO) == 33304, "LocationCalibrate layout");
struct tagCFG_FIRE_WARNING_EXT_INFO {
  int32_t bVisualOverviewEnable;
  int32_t bVisualDetailEnable;
  uint32_t nThermoSnapTimes;
};
struct tagCFG_POWERUP_INFO {
  int32_t bEnable;
  int32_t emFunction;  // -1 "Auto", 1 "Scan" .. 4 "Tour"
  int32_t nScanId;
  int32_t nPresetId;
  int32_t nPatternId;
  int32_t nTourId;
};
struct tagCFG_PTZDEVICE_INFO {
  tagCFG_COMM_ATTRIBUTE stuAttribute;
  uint32_t nAddress;
  uint32_t nPort;
  int32_t emCurrentMode;  // 0 "software", 1 "hardware"
  char szProtocolName[128];
};
static_assert(sizeof(tagCFG_PTZDEVICE_INFO) == 144, "PtzDevice layout");
struct tagCFG_PRIVATE_RADAR_INFO {
  int32_t nAngle;
  int32_t bLowSpeedTrigger;
  int32_t bSpeedLimitForSize;
  int32_t nSmallCarTriggerSpeed[2];
  int32_t nSmallCarSpeedLimit[2];
  int32_t nMediumCarTriggerSpeed[2];
  int32_t nMediumCarSpeedLimit[2];
  int32_t nBigCarTriggerSpeed[2];
  int32_t nBigCarSpeedLimit[2];
  char szName[256];
  int32_t nSensitivity;
  int32_t nDetectMode;
};
static_assert(sizeof(tagCFG_PRIVATE_RADAR_INFO) == 324, "PrivateRadar layout");
struct tagCFG_RADAR_SPEED_MEASURE_INFO {
  float fSpeedMeasureLimit;
  float fSpeedUpperLimit;
};
struct tagCFG_LASER_DIST_MEASURE_INFO {
  int32_t bEncodeBlend;
  int32_t bEnable;
};
struct tagCFG_MASTERSLAVE_GROUP_INFO {
  char szName[64];
  int32_t nGroup;
  int32_t emMasterType;  // 1 "FishEye", 2 "Camera"
  int32_t nMasterNum;
  struct {
    int32_t nChannel;
    char szSerial[48];
  } stuMasters[5];
  int32_t nSlaveNum;
  struct {
    int32_t nChannel;
    char szSerial[48];
    int32_t nRegionNum;
    Point stuRegion[20];
  } stuSlaves[5];
};
static_assert(sizeof(tagCFG_MASTERSLAVE_GROUP_INFO) == 1420, "MasterSlaveGroup layout");
struct tagCFG_MASTERSLAVE_GLOBAL_INFO {
  int32_t bEnable;
  int32_t bAutoTrack;
  int32_t nAutoTrackTime[2];
  int32_t nLocateUnlockTime;
  int32_t nPriorityAreaNum;
  int32_t nPriorityArea[8][4];
  uint32_t nTrackZoomScale;
};
static_assert(sizeof(tagCFG_MASTERSLAVE_GLOBAL_INFO) == 156, "MasterSlaveGlobal layout");
struct tagCFG_SENSORMODE_INFO {
  int32_t emSensorMode;  // 1 "TwoState", 2 "FourState"
};
struct tagCFG_DEFENCEARMMODE_INFO {
  int32_t bEnableDefenceArm;
};
struct tagCFG_ARMLINK_INFO {
  int32_t bMMSEnable;
  int32_t bNeedReport;
  int32_t nDestinationNum;
  uint8_t byDestination[8];
  int32_t bPersonAlarmEnable;
  int32_t nAlarmOutChannels[256];
  int32_t nAlarmOutChannelNum;
  int32_t bVoiceEnable;
};
static_assert(sizeof(tagCFG_ARMLINK_INFO) == 1056, "ArmLink layout");
struct tagCFG_ALARMLAMP_INFO {
  int32_t emMode;  // 0..2, -1 none
};
struct tagCFG_SECURITY_ALARMS_PRIVACY {
  char szCode[64];
  int32_t bAction;
};

// ---- smart home, parking, vehicles ----
struct tagCFG_SMARTHOME_HEAD {
  char szDeviceID[48];
  char szName[64];
  char szBrand[64];
  int32_t nAddressNum;
  int32_t nAddress[16];
};
struct tagCFG_LIGHT_INFO {
  tagCFG_SMARTHOME_HEAD stuHead;
  int32_t nPosID;
  Point stuPoint;
  int32_t emState;  // 0 "Close", 1 "Open", 2 unknown
  int32_t nRange;
  int32_t emType;  // 1 "CommLight", 2 "LevelLight"
};
static_assert(sizeof(tagCFG_LIGHT_INFO) == 268, "Light layout");
struct tagCFG_CURTAIN_INFO {
  tagCFG_SMARTHOME_HEAD stuHead;
  int32_t nPosID;
  Point stuPoint;
  int32_t emState;
};
static_assert(sizeof(tagCFG_CURTAIN_INFO) == 260, "Curtain layout");
struct tagCFG_FRESH_AIR_INFO {
  tagCFG_SMARTHOME_HEAD stuHead;
  int32_t nMode;
  int32_t nMotorSpeed[2];
};
struct tagCFG_GROUND_HEAT_INFO {
  tagCFG_SMARTHOME_HEAD stuHead;
  int32_t emState;
  int32_t nRange;
};
struct tagCFG_SCENE_PROFILE {
  int32_t nSceneID;
  char szBrand[64];
  int32_t emName;  // 1 "AtHome", 2 "LeaveHome", 3 "InSleeping"
  int32_t nAddressNum;
  int32_t nAddress[16];
};
struct tagCFG_SCENE_MODE_INFO {
  int32_t nCurrentProfileID;
  int32_t nProfileCount;
  tagCFG_SCENE_PROFILE stuProfiles[54];
};
static_assert(sizeof(tagCFG_SCENE_MODE_INFO) == 7568, "SceneMode layout");
struct tagCFG_PARKSPACE_LIGHT_STATE {
  int32_t nRed, nYellow, nBule, nGreen, nPurple, nWhite;
  uint8_t reserved[8];
};
struct tagCFG_PARKSPACE_OUT_LIGHT_INFO {
  tagCFG_PARKSPACE_LIGHT_STATE stuStates[6];
};
static_assert(sizeof(tagCFG_PARKSPACE_OUT_LIGHT_INFO) == 192, "ParkSpaceOutLight layout");
struct tagCFG_CUSTOM_AUDIO_INFO {
  char szPlateNotInDB[260];
};
struct tagCFG_DELAY_STRATEGY_INFO {
  int32_t bEnable;
  int32_t nPreArrearsTerm;
  int32_t nArrearsTerm;
};
struct tagCFG_IDLING_TIME_INFO {
  int32_t nIdlingTimeThreshold;
  int32_t nSpeedThreshold;
};
struct tagCFG_CAR_DIVER_STATE_INFO {
  int32_t nAccelerationThreshold;
  int32_t nDecelerationThreshold;
};
struct tagCFG_VEHICLE_INFO {
  char szPlateNumber[32];
};
struct tagCFG_INFRARED_SET_INFO {
  int32_t emMode;   // 1 "On", 2 "Off", 3 "Auto"
  int32_t emLight;  // 1 "High", 2 "Medium", 3 "Low"
  uint8_t reserved[1024];
};
struct tagCFG_CABIN_LED_TIME_SCHEDULE_INFO {
  int32_t bEnable;
};

// ---- door phones, call forwarding, password reset ----
struct tagCFG_CALL_FORWARD_INFO {
  int32_t bAlwaysForwardEnable;
  char szAlwaysForwardNumber[32];
  int32_t bBusyForwardEnable;
  char szBusyForwardNumber[32];
  int32_t bNoAnswerForwardEnable;
  char szNoAnswerForwardNumber[32];
};
static_assert(sizeof(tagCFG_CALL_FORWARD_INFO) == 108, "CallForward layout");
struct tagCFG_DOOR_BELL_SOUND_INFO {
  int32_t bSilenceEnable;
  uint32_t nRingVolume;
  char szRingFile[64];
};
struct tagCFG_PWD_RESET_INFO {
  int32_t bEnable;
};

bool ParseLevelSeparateConfig(const Json::Value& value, LevelSeparateConfig* config);
// A second reader with the same results; nothing calls it.
bool ParseLevelSeparateInfo(const Json::Value& value, LevelSeparateConfig* config);
bool PackLevelSeparateConfig(const LevelSeparateConfig* config, Json::Value& value);
