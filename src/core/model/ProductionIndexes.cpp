/*
 * Lists the secondary indexes of the production tables as triples of index name, table and indexed
 * column or expression. Most index the parent UUID column a child row uses to reach its parent,
 * such as takes by shot, clips by take camera setting and script parts by scene. One indexes the
 * expression upper(sceneNumber) instead of a plain column. The vector is built on the first call
 * and returned by reference from then on.
 */
#include "model/ProductionSchema.h"

namespace kestrix {

const std::vector<IndexDefinition>& productionIndexDefinitions() {
    static const std::vector<IndexDefinition> indexes = {
        {"idxShotStripBoardDay", "tblShot", "stripBoardDayUUID"},
        {"idxShotEpisode", "tblShot", "episodeUUID"},
        {"idxSlateShot", "tblSlate", "shotUUID"},
        {"idxShotSceneShot", "tblShotScene", "shotUUID"},
        // The coverage beside the script finds the setups over a scene.
        {"idxShotSceneScene", "tblShotScene", "sceneUUID"},
        {"idxTakeShot", "tblTake", "shotUUID"},
        {"idxCameraShot", "tblCamera", "shotUUID"},
        {"idxCameraCameraType", "tblCamera", "cameraTypeUUID"},
        {"idxCameraSettingCamera", "tblCameraSetting", "cameraUUID"},
        {"idxTakeCameraSettingTake", "tblTakeCameraSetting", "takeUUID"},
        {"idxTakeCameraSettingCameraSetting", "tblTakeCameraSetting", "cameraSettingUUID"},
        {"idxClipTakeCameraSetting", "tblClip", "takeCameraSettingUUID"},
        {"idxCameraLineCamera", "tblCameraLine", "cameraUUID"},
        {"idxCameraLinePartCameraLine", "tblCameraLinePart", "cameraLineUUID"},
        {"idxCameraRollCameraType", "tblCameraRoll", "cameraTypeUUID"},
        // The script import finds scenes by number, whatever their case.
        {"idxSceneNumberUpper", "tblScene", "upper(sceneNumber)"},
        {"idxScriptPartScene", "tblScriptPart", "sceneUUID"},
        {"idxCharacterInSceneScene", "tblCharacterInScene", "sceneUUID"},
    };
    return indexes;
}

}  // namespace kestrix
