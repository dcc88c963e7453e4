#include "services/edoc/sat_service.h"

#include <ctime>

#include "platform/print/pdf_document.h"
#include "server/fiscal/chave_acesso.h"
#include "services/common/agora.h"
#include "services/edoc/document_service.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

namespace {

std::string Decodificado(const std::string& texto) {
  // The body is one URL-encoded text; FormField decodes a "name=value" pair, so the text is read
  // as the value of a field named by nothing.
  return DocumentService::FormField("x=" + texto, "x");
}

std::string Valor(const std::string& tx2, const std::string& campo) {
  for (const std::string& linha : Linhas(tx2))
    if (linha.rfind(campo + "=", 0) == 0) return linha.substr(campo.size() + 1);
  return "";
}

}  // namespace

SatService::SatService(std::string delimitador, int port) : server_(port), d_(std::move(delimitador)) {
  server_.On("POST", "/ManagerAPIWeb/nfce/envia", [this](const RecordedRequest& r) { return Envia(r); });
  server_.On("GET", "/ManagerAPIWeb/nfce/consultaoffline", [this](const RecordedRequest& r) { return Consulta(r); });
  server_.On("POST", "/ManagerAPIWeb/nfce/cancela", [this](const RecordedRequest& r) { return Cancela(r); });
  server_.On("GET", "/ManagerAPIWeb/nfce/imprime", [this](const RecordedRequest& r) { return Imprime(r); });
  server_.On("GET", "/sat/pdf/*", [this](const RecordedRequest& r) { return Pdf(r); });
}

void SatService::SetResposta(const std::string& operacao, const std::string& texto) {
  std::lock_guard lock(mutex_);
  if (texto.empty())
    respostas_.erase(operacao);
  else
    respostas_[operacao] = texto;
}

void SatService::EnvelheceCupons(long segundos) {
  std::lock_guard lock(mutex_);
  for (Cupom& cupom : cupons_) cupom.emissao -= segundos;
}

std::vector<SatService::Cupom> SatService::Cupons() const {
  std::lock_guard lock(mutex_);
  return cupons_;
}

std::vector<std::string> SatService::Envios() const {
  std::lock_guard lock(mutex_);
  return envios_;
}

HttpReply SatService::Envia(const RecordedRequest& request) {
  std::lock_guard lock(mutex_);
  const std::string tx2 = Decodificado(request.body);
  envios_.push_back(tx2);
  if (auto scripted = respostas_.find("envia"); scripted != respostas_.end()) return HttpReply::Text(scripted->second);
  // The CF-e's schema requires its payment group: the SAT refuses a sale without a means of payment.
  if (Valor(tx2, "CMP_WA03").empty())
    return HttpReply::Text(std::to_string(++protocolos_) + d_ + d_ + "06010" + d_ +
                           "Erro de validação do conteúdo: o CF-e não informa o meio de pagamento (grupo pgto/MP)");
  Cupom cupom;
  cupom.idIntegracao = Valor(tx2, "IdIntegracao");
  cupom.tx2 = tx2;
  cupom.numero = std::to_string(1000 + cupons_.size() + 1);
  server::PartesChaveAcesso partes;
  partes.codigoUF = 35;
  partes.ano = std::stoi(Agora("%Y"));
  partes.mes = std::stoi(Agora("%m"));
  partes.cnpj = Valor(tx2, "CNPJ_C02");
  partes.modelo = "59";
  partes.serie = 900;
  partes.numero = std::stoll(cupom.numero);
  partes.codigoNumerico = std::stoll(cupom.numero) * 7;
  cupom.chave = server::MontaChaveAcesso(partes);
  cupom.emissao = std::time(nullptr);
  cupons_.push_back(cupom);
  return HttpReply::Text(std::to_string(++protocolos_) + d_ + cupom.chave + d_ + "06000" + d_ + "Emitido com sucesso");
}

HttpReply SatService::Consulta(const RecordedRequest& request) {
  std::lock_guard lock(mutex_);
  if (auto scripted = respostas_.find("consulta"); scripted != respostas_.end())
    return HttpReply::Text(scripted->second);
  std::string filtro = request.QueryParam("filtro");
  const std::string prefixo = "idintegracao=";
  const std::string id = filtro.rfind(prefixo, 0) == 0 ? filtro.substr(prefixo.size()) : "";
  for (const Cupom& cupom : cupons_)
    if (cupom.idIntegracao == id)
      return HttpReply::Text(cupom.chave + d_ + d_ + (cupom.cancelado ? "07000" : "06000") + d_ + d_ +
                             Agora("%Y-%m-%d") + d_ + Agora("%H:%M:%S") + d_ + cupom.numero + d_ + d_ + d_ +
                             (cupom.cancelado ? "Cupom cancelado" : "Emitido com sucesso"));
  return HttpReply::Text("Nenhum registro foi encontrado");
}

HttpReply SatService::Cancela(const RecordedRequest& request) {
  std::lock_guard lock(mutex_);
  if (auto scripted = respostas_.find("cancela"); scripted != respostas_.end())
    return HttpReply::Text(scripted->second);
  const std::string chave = DocumentService::FormField(Decodificado(request.body), "chavenota");
  // The SAT cancels its last sale only (CancelarUltimaVenda), within 30 minutes of its issue.
  constexpr std::time_t kPrazoCancelamento = 30 * 60;
  for (Cupom& cupom : cupons_)
    if (cupom.chave == chave && !cupom.cancelado) {
      if (&cupom != &cupons_.back())
        return HttpReply::Text(std::to_string(++protocolos_) + d_ + "07007" + d_ +
                               "Erro de validação do conteúdo: o SAT cancela somente o último CF-e-SAT emitido");
      if (std::time(nullptr) - cupom.emissao > kPrazoCancelamento)
        return HttpReply::Text(std::to_string(++protocolos_) + d_ + "07007" + d_ +
                               "Erro de validação do conteúdo: prazo de 30 minutos para o cancelamento excedido");
      cupom.cancelado = true;
      return HttpReply::Text(std::to_string(++protocolos_) + d_ + "07000" + d_ + "Cupom cancelado com sucesso");
    }
  // 07001 is the SAT's "wrong activation code"; a key it holds no sale for is an invalid coupon.
  return HttpReply::Text(std::to_string(++protocolos_) + d_ + "07002" + d_ + "Cupom inválido");
}

HttpReply SatService::Imprime(const RecordedRequest& request) {
  const std::string chave = request.QueryParam("ChaveNota");
  if (request.QueryParam("ModoImpressao") == "impressora") return HttpReply::Text("OK");
  return HttpReply::Text(server_.Url("/sat/pdf/" + chave + ".pdf"));
}

HttpReply SatService::Pdf(const RecordedRequest& request) {
  std::string chave = request.path.substr(std::string("/sat/pdf/").size());
  if (chave.size() > 4) chave.resize(chave.size() - 4);
  print::PdfDocument pdf;
  HPDF_Page page = pdf.AddPage(226, 300);
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, pdf.Font("Helvetica"), 7);
  HPDF_Page_TextOut(page, 10, 280, ("Extrato do CF-e-SAT " + chave).c_str());
  HPDF_Page_EndText(page);
  pdf.Check("Extrato do CF-e-SAT");
  return HttpReply::Bytes(pdf.SaveToMemory(), "application/pdf");
}

}  // namespace korva::services
