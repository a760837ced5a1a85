/**
 * Hangar.
 * Ангар.
 */
{
  "hangar": {
    "showBuyPremiumButton": false,
    "showPromoPremVehicle": false,
    // Text of the hangar greeting.
    "greeting": "Добро пожаловать в ангар",
    "clock": {
      "enabled": true,
      "format": "<font face='$FieldFont' size='18'>{{py:xvm.formatDate('%H:%M')}}</font>"
    }
  }
}
