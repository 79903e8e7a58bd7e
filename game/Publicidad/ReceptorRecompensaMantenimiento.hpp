#pragma once
// What the car-development scene's maintenance panel does when a free maintenance step has been
// granted by a watched video: play its purchase sound and check the maintenance again (its alert
// and cells follow the repaired component).

class ReceptorRecompensaMantenimiento {
 public:
  virtual void RecompensaMantenimientoConcedida() = 0;

 protected:
  ReceptorRecompensaMantenimiento() = default;
  ~ReceptorRecompensaMantenimiento() = default;
  ReceptorRecompensaMantenimiento(const ReceptorRecompensaMantenimiento&) = default;
  ReceptorRecompensaMantenimiento& operator=(const ReceptorRecompensaMantenimiento&) = default;
};
