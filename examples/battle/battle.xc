/**
 * General battle settings; labels come from a file in the same folder.
 */
{
  "battle": {
    "mirroredVehicleIcons": true,
    "showPostmortemTips": true,
    "clockFormat": "H:i",
    /* The labels are written with a reference object. */
    "labels": { "$ref": { "file": "labels.xc", "path": "labels" } }
  }
}
