// Registrations of master data at the monitoring providers (drivers, delivery assistants,
// vehicles and fleet types, carriers, reference groups and points, states, cities, products).
// This library does not carry them: each stops the action with its own message.
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"

namespace korva::integrations {

namespace {

[[noreturn]] void NaoDisponivel(const std::string& oque) { throw Exception(oque + " não disponível."); }

}  // namespace

bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(double, const std::string&) {
  NaoDisponivel("Busca de veículo na Trafegus");
}
bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(double, const std::string&) {
  NaoDisponivel("Busca de motorista no monitoramento");
}
bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(double, const std::string&) {
  NaoDisponivel("Busca de ajudante no monitoramento");
}
bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(double, const std::string&) {
  NaoDisponivel("Busca de transportador no monitoramento");
}
bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(double, const std::string&) {
  NaoDisponivel("Envio de grupo de referência à Ravex");
}
bool TF_IntegracaoMonitoramentoViagens::ObterEstado(double, const std::string&) {
  NaoDisponivel("Consulta de estado na Ravex");
}
bool TF_IntegracaoMonitoramentoViagens::ObterCidade(double, const std::string&) {
  NaoDisponivel("Consulta de cidade na Ravex");
}
bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(double, const std::string&) {
  NaoDisponivel("Envio de ponto de referência à Ravex");
}
bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(double, const std::string&) {
  NaoDisponivel("Envio de produtos à Ravex");
}
bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(double, const std::string&) {
  NaoDisponivel("Envio de tipo de veículo à Ravex");
}
bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(double, const std::string&) {
  NaoDisponivel("Consulta de transportadora na Ravex");
}
bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(double, const std::string&) {
  NaoDisponivel("Envio de veículo à Ravex");
}

}  // namespace korva::integrations
