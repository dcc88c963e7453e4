#include "services/edoc/regras_nfe.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "services/edoc/inscricao_estadual.h"

namespace korva::services {

namespace {

const NoDocumento* Grupo(const NoDocumento* no, const std::string& nome) {
  if (no == nullptr) return nullptr;
  for (const auto& filho : no->filhos)
    if (filho->elemento->nome == nome) return filho.get();
  return nullptr;
}

std::vector<const NoDocumento*> Grupos(const NoDocumento* no, const std::string& nome) {
  std::vector<const NoDocumento*> grupos;
  if (no != nullptr)
    for (const auto& filho : no->filhos)
      if (filho->elemento->nome == nome) grupos.push_back(filho.get());
  return grupos;
}

std::string Valor(const NoDocumento* no, const std::string& nome) {
  if (no == nullptr) return "";
  const std::string* valor = no->Valor(nome);
  return valor == nullptr ? std::string() : *valor;
}

// A value in cents (the schema has already checked its form).
long long Centavos(const std::string& valor) { return std::llround(std::strtod(valor.c_str(), nullptr) * 100); }

// Whether some item's ICMS says its relieved ICMS is deducted from the note's total.
bool DeduzDesonerado(const NoDocumento* inf) {
  for (const NoDocumento* det : Grupos(inf, "det"))
    if (const NoDocumento* icms = Grupo(Grupo(det, "imposto"), "ICMS"))
      for (const auto& grupo : icms->filhos)
        if (Valor(grupo.get(), "indDeduzDeson") == "1") return true;
  return false;
}

DocumentoAssinado Inscricoes(const NoDocumento* inf) {
  const NoDocumento* emit = Grupo(inf, "emit");
  const std::string ieEmitente = Valor(emit, "IE");
  if (!ieEmitente.empty() && ieEmitente != "ISENTO" &&
      !InscricaoEstadualValida(Valor(Grupo(emit, "enderEmit"), "UF"), ieEmitente))
    return Recusa("209", "Rejeição: IE do emitente inválida");
  const NoDocumento* dest = Grupo(inf, "dest");
  const std::string ieDestinatario = Valor(dest, "IE");
  const std::string ufDestinatario = Valor(Grupo(dest, "enderDest"), "UF");
  if (!ieDestinatario.empty() && ieDestinatario != "ISENTO" && ufDestinatario != "EX" &&
      !InscricaoEstadualValida(ufDestinatario, ieDestinatario))
    return Recusa("210", "Rejeição: IE do destinatário inválida");
  return {};
}

DocumentoAssinado Totais(const NoDocumento* inf) {
  const NoDocumento* total = Grupo(Grupo(inf, "total"), "ICMSTot");
  if (total == nullptr) return {};
  long long soma = 0;
  for (const char* parcela : {"vProd", "vST", "vFCPST", "vFrete", "vSeg", "vOutro", "vII", "vIPI", "vIPIDevol"})
    soma += Centavos(Valor(total, parcela));
  soma -= Centavos(Valor(total, "vDesc"));
  if (DeduzDesonerado(inf)) soma -= Centavos(Valor(total, "vICMSDeson"));
  soma += Centavos(Valor(Grupo(Grupo(inf, "total"), "ISSQNtot"), "vServ"));
  if (soma != Centavos(Valor(total, "vNF")))
    return Recusa("610", "Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.");
  return {};
}

DocumentoAssinado Pagamentos(const NoDocumento* inf) {
  const NoDocumento* pag = Grupo(inf, "pag");
  const std::vector<const NoDocumento*> formas = Grupos(pag, "detPag");
  bool semPagamento = !formas.empty();
  long long pago = 0;
  for (const NoDocumento* forma : formas) {
    semPagamento = semPagamento && Valor(forma, "tPag") == "90";
    pago += Centavos(Valor(forma, "vPag"));
  }
  if (formas.empty() || semPagamento) return {};
  const long long total = Centavos(Valor(Grupo(Grupo(inf, "total"), "ICMSTot"), "vNF"));
  const std::string troco = Valor(pag, "vTroco");
  if (pago < total) return Recusa("865", "Rejeição: Total dos pagamentos menor que o total da nota");
  if (pago > total && troco.empty())
    return Recusa("866", "Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota");
  if (pago - Centavos(troco) != total) return Recusa("869", "Rejeição: Valor do troco incorreto");
  return {};
}

}  // namespace

DocumentoAssinado RecusaDasRegrasNFe(const NoDocumento& nfe) {
  const NoDocumento* inf = Grupo(&nfe, "infNFe");
  const NoDocumento* ide = Grupo(inf, "ide");
  if (DocumentoAssinado recusa = Inscricoes(inf); recusa.Recusado()) return recusa;
  if (Valor(ide, "finNFe") == "2" && Grupo(ide, "NFref") == nullptr)
    return Recusa("254", "Rejeição: NF-e complementar não possui NF referenciada");
  if (Valor(ide, "finNFe") == "4" && Grupo(ide, "NFref") == nullptr)
    return Recusa("321", "Rejeição: NF-e de devolução de mercadoria não possui documento fiscal referenciado");
  if (DocumentoAssinado recusa = Totais(inf); recusa.Recusado()) return recusa;
  return Pagamentos(inf);
}

}  // namespace korva::services
