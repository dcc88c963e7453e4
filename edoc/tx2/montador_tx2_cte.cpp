#include "edoc/tx2/montador_tx2_cte.h"

#include "edoc/tx2/abrir_query.h"
#include "edoc/tx2/csrt.h"
#include "edoc/tx2/cte_tags_sql.h"
#include "edoc/tx2/tx2_text.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::edoc {

TMontadorTX2CTe::TMontadorTX2CTe() {
  auto preparar = [](data::Query& query, const char* nome, const std::string& sql) {
    query.Name = nome;
    query.SQL.SetText(sql);
  };
  preparar(Q_ParametrosCTe, "Q_ParametrosCTe", sql_tx2::kParametrosCTe);
  preparar(Q_TagsCTe, "Q_TagsCTe", sql_tx2::TagsCTe());
  preparar(Q_TagsCTeInfNFe, "Q_TagsCTeInfNFe", sql_tx2::kTagsCTeInfNFe);
  preparar(Q_TagsCTeInfOutros, "Q_TagsCTeInfOutros", sql_tx2::kTagsCTeInfOutros);
  preparar(Q_TagsCTeCompPrest, "Q_TagsCTeCompPrest", sql_tx2::kTagsCTeCompPrest);
  preparar(Q_TagsCTeCarga, "Q_TagsCTeCarga", sql_tx2::kTagsCTeCarga);
  preparar(Q_TagsCTeSeguro, "Q_TagsCTeSeguro", sql_tx2::kTagsCTeSeguro);
  preparar(Q_CTeDocAnteeriorEmissor, "Q_CTeDocAnteeriorEmissor", sql_tx2::kCTeDocAnteriorEmissor);
  preparar(Q_CteDocAnterior, "Q_CteDocAnterior", sql_tx2::kCteDocAnterior);
  preparar(Q_TagsCTeDocMultimodal, "Q_TagsCTeDocMultimodal", sql_tx2::kTagsCTeDocMultimodal);
  preparar(Q_TagsCTeComplemento, "Q_TagsCTeComplemento", sql_tx2::kTagsCTeComplemento);
  preparar(Q_TagsCTeComplementoCompPrest, "Q_TagsCTeComplementoCompPrest", sql_tx2::kTagsCTeComplementoCompPrest);
  preparar(Q_TagsCTeValePedagio, "Q_TagsCTeValePedagio", sql_tx2::kTagsCTeValePedagio);
  preparar(Q_TagsCTeVeiculos, "Q_TagsCTeVeiculos", sql_tx2::kTagsCTeVeiculos);
  preparar(Q_TagsCTeMotoristas, "Q_TagsCTeMotoristas", sql_tx2::kTagsCTeMotoristas);
  preparar(Q_EnvEmail, "Q_EnvEmail", sql_tx2::kEnvEmail);
  preparar(Q_GravarArquivoTX2, "Q_GravarArquivoTX2", sql_tx2::kGravarArquivoTX2CTe);
}

void TMontadorTX2CTe::log(const std::string& texto, TColor cor) {
  if (exibirLog) exibirLog(texto, cor);
}

// The technical responsible's hash over the CT-e's key as the database holds it now (the key
// the CT-e got as it entered processing), the record's key when the row has none.
std::string TMontadorTX2CTe::hashCSRTCTe(int idCte, const std::string& chave) {
  abrirQuery(Q_ParametrosCTe, {{"id_cte", Variant(idCte)}});
  Fechar fechar(Q_ParametrosCTe);
  if (Q_ParametrosCTe.IsEmpty() || Q_ParametrosCTe.FieldByName("envia_hash_resp_tecnico").AsInteger() != 1) return "";
  const std::string csrt = decodificarCSRT(Q_ParametrosCTe.FieldByName("csrt_resp_tecnico").AsString());
  if (csrt.empty()) return "";
  const std::string atual = Q_ParametrosCTe.FieldByName("chave_acesso").AsString();
  return hashCSRT(csrt, atual.empty() ? chave : atual);
}

data::Query& TMontadorTX2CTe::abrirTagsCTe(int idCte) {
  abrirQuery(Q_TagsCTe, {{"id_cte", Variant(idCte)}, {"hashCSRT", Variant(std::string())}});
  return Q_TagsCTe;
}

data::Query& TMontadorTX2CTe::abrirVeiculosCTe(int idCte) {
  abrirQuery(Q_TagsCTeVeiculos, {{"id_cte", Variant(idCte)}});
  return Q_TagsCTeVeiculos;
}

void TMontadorTX2CTe::montarTX2CTe(TCTe& cte) {
  cte.CTe.Clear();
  const std::string hash = hashCSRTCTe(cte.id_cte, cte.chave_acesso);
  {
    abrirQuery(Q_TagsCTe, {{"id_cte", Variant(cte.id_cte)}, {"hashCSRT", Variant(hash)}});
    Fechar fechar(Q_TagsCTe);
    const std::string chave = Copy(Q_TagsCTe.IsEmpty() ? "" : Q_TagsCTe.FieldByName("ID_3").AsString(), 4, 44);
    if (Trim(chave).empty()) throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
    cte.chave_acesso = chave;
    cte.CTe.Add("incluirCTe");
    AdicionarCamposTX2(cte.CTe, Q_TagsCTe);
    cte.CTe.Add("salvarCTe");
  }
  montarInfDocCTe(cte);
  montarCompCTe(cte);
  montarInfQCTe(cte);
  montarSeguroCTe(cte);
  montarDocAnteriorCTe(cte);
  montarMultimodalCTe(cte);
  montarInfCTeCompCTe(cte);
  montarValePedCTe(cte);
  montarVeiculosCTe(cte);
  montarMotoristasCTe(cte);
  montarEmailCTe(cte);
  gravarArquivoTX2CTe(cte);
}

void TMontadorTX2CTe::blocos(TCTe& cte, data::Query& query, const std::string& grupo) {
  for (query.First(); !query.Eof(); query.Next()) {
    cte.CTe.Add("incluir" + grupo);
    AdicionarCamposTX2(cte.CTe, query);
    cte.CTe.Add("salvar" + grupo);
  }
}

void TMontadorTX2CTe::montarInfDocCTe(TCTe& cte) {
  const Variant id(cte.id_cte);
  {
    abrirQuery(Q_TagsCTeInfNFe, {{"id_cte", id}});
    Fechar fechar(Q_TagsCTeInfNFe);
    for (Q_TagsCTeInfNFe.First(); !Q_TagsCTeInfNFe.Eof(); Q_TagsCTeInfNFe.Next()) {
      const std::string grupo = Q_TagsCTeInfNFe.FieldByName("mod_605").IsNull() ? "InfNFe" : "InfNF";
      cte.CTe.Add("incluir" + grupo);
      AdicionarCamposTX2(cte.CTe, Q_TagsCTeInfNFe);
      cte.CTe.Add("salvar" + grupo);
    }
  }
  abrirQuery(Q_TagsCTeInfOutros, {{"id_cte", id}});
  Fechar fechar(Q_TagsCTeInfOutros);
  blocos(cte, Q_TagsCTeInfOutros, "InfOutros");
}

void TMontadorTX2CTe::montarCompCTe(TCTe& cte) {
  abrirQuery(Q_TagsCTeCompPrest, {{"id_cte", Variant(cte.id_cte)}});
  Fechar fechar(Q_TagsCTeCompPrest);
  blocos(cte, Q_TagsCTeCompPrest, "Comp");
}

void TMontadorTX2CTe::montarInfQCTe(TCTe& cte) {
  abrirQuery(Q_TagsCTeCarga, {{"id_cte", Variant(cte.id_cte)}});
  Fechar fechar(Q_TagsCTeCarga);
  blocos(cte, Q_TagsCTeCarga, "infQ");
}

void TMontadorTX2CTe::montarSeguroCTe(TCTe& cte) {
  abrirQuery(Q_TagsCTeSeguro, {{"id_cte", Variant(cte.id_cte)}});
  Fechar fechar(Q_TagsCTeSeguro);
  blocos(cte, Q_TagsCTeSeguro, "seg");
}

void TMontadorTX2CTe::montarDocAnteriorCTe(TCTe& cte) {
  abrirQuery(Q_CTeDocAnteeriorEmissor, {{"id_cte", Variant(cte.id_cte)}});
  Fechar fechar(Q_CTeDocAnteeriorEmissor);
  if (Q_CTeDocAnteeriorEmissor.IsEmpty()) return;
  cte.CTe.Add("incluiremiDocAnt");
  AdicionarCamposTX2(cte.CTe, Q_CTeDocAnteeriorEmissor);
  abrirQuery(Q_CteDocAnterior, {{"id_cte", Variant(cte.id_cte)}});
  Fechar fecharChaves(Q_CteDocAnterior);
  blocos(cte, Q_CteDocAnterior, "idDocAntEle");
  cte.CTe.Add("salvaremiDocAnt");
}

void TMontadorTX2CTe::montarMultimodalCTe(TCTe& cte) {
  abrirQuery(Q_TagsCTeDocMultimodal, {{"id_cte", Variant(cte.id_cte)}});
  Fechar fechar(Q_TagsCTeDocMultimodal);
  blocos(cte, Q_TagsCTeDocMultimodal, "infCTeMultimodal");
}

void TMontadorTX2CTe::montarInfCTeCompCTe(TCTe& cte) {
  abrirQuery(Q_TagsCTeComplemento, {{"id_cte", Variant(cte.id_cte)}});
  Fechar fechar(Q_TagsCTeComplemento);
  for (Q_TagsCTeComplemento.First(); !Q_TagsCTeComplemento.Eof(); Q_TagsCTeComplemento.Next()) {
    cte.CTe.Add("incluirinfCTeComp");
    AdicionarCamposTX2(cte.CTe, Q_TagsCTeComplemento);
    cte.CTe.Add("salvarinfCTeComp");
    const Variant complemento = Q_TagsCTeComplemento.FieldByName("id_cte_complemento").AsVariant();
    if (!complemento.IsNullOrEmpty() && complemento.AsDouble() > 0) montarCompCompCTe(cte, complemento);
  }
}

void TMontadorTX2CTe::montarCompCompCTe(TCTe& cte, const Variant& idComplemento) {
  abrirQuery(Q_TagsCTeComplementoCompPrest, {{"id_cte_complemento", idComplemento}});
  Fechar fechar(Q_TagsCTeComplementoCompPrest);
  blocos(cte, Q_TagsCTeComplementoCompPrest, "compComp");
}

void TMontadorTX2CTe::montarValePedCTe(TCTe& cte) {
  abrirQuery(Q_TagsCTeValePedagio, {{"id_cte", Variant(cte.id_cte)}});
  Fechar fechar(Q_TagsCTeValePedagio);
  blocos(cte, Q_TagsCTeValePedagio, "valePed");
}

// Vehicles and drivers: their own group in layout 2.00, an observation (ObsCont) in the later
// layouts, whose rows carry xCampo_89.
void TMontadorTX2CTe::montarVeiculosCTe(TCTe& cte) {
  abrirQuery(Q_TagsCTeVeiculos, {{"id_cte", Variant(cte.id_cte)}});
  Fechar fechar(Q_TagsCTeVeiculos);
  for (Q_TagsCTeVeiculos.First(); !Q_TagsCTeVeiculos.Eof(); Q_TagsCTeVeiculos.Next()) {
    const std::string grupo = Q_TagsCTeVeiculos.FieldByName("xCampo_89").IsNull() ? "veic" : "ObsCont";
    cte.CTe.Add("incluir" + grupo);
    AdicionarCamposTX2(cte.CTe, Q_TagsCTeVeiculos);
    cte.CTe.Add("salvar" + grupo);
  }
}

void TMontadorTX2CTe::montarMotoristasCTe(TCTe& cte) {
  abrirQuery(Q_TagsCTeMotoristas, {{"id_cte", Variant(cte.id_cte)}});
  Fechar fechar(Q_TagsCTeMotoristas);
  for (Q_TagsCTeMotoristas.First(); !Q_TagsCTeMotoristas.Eof(); Q_TagsCTeMotoristas.Next()) {
    const std::string grupo = Q_TagsCTeMotoristas.FieldByName("xCampo_89").IsNull() ? "moto" : "ObsCont";
    cte.CTe.Add("incluir" + grupo);
    AdicionarCamposTX2(cte.CTe, Q_TagsCTeMotoristas);
    cte.CTe.Add("salvar" + grupo);
  }
}

// The recipients line: the billing addresses of the party that takes the service. A party
// without address is told in the log.
void TMontadorTX2CTe::montarEmailCTe(TCTe& cte) {
  abrirQuery(Q_EnvEmail, {{"id_cte", Variant(cte.id_cte)}});
  Fechar fechar(Q_EnvEmail);
  std::string enderecos;
  for (Q_EnvEmail.First(); !Q_EnvEmail.Eof(); Q_EnvEmail.Next()) {
    const std::string email = Trim(Q_EnvEmail.FieldByName("email").AsString());
    if (!email.empty()) {
      enderecos += (enderecos.empty() ? "" : ",") + ValorTX2(email);
      continue;
    }
    const std::string papel = Q_EnvEmail.FieldByName("papel").AsString();
    log("Email não enviado ao " + papel, clRed);
    log("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"", clRed);
    log(papel + ": " + Q_EnvEmail.FieldByName("id_entidade").AsString() + " - " +
            Q_EnvEmail.FieldByName("nome").AsString(),
        clRed);
  }
  cte.CTe.Add("emaildestinatario=" + enderecos);
}

void TMontadorTX2CTe::gravarArquivoTX2CTe(const TCTe& cte) {
  // The stored copy is a convenience for support: a failure to store it never stops a send.
  try {
    Q_GravarArquivoTX2.ParamByName("arquivo").SetValue(Variant(cte.CTe.Text()));
    Q_GravarArquivoTX2.ParamByName("id_cte").SetValue(Variant(cte.id_cte));
    Q_GravarArquivoTX2.ExecSQL();
  } catch (const EDatabaseError&) {
  }
}

double TMontadorTX2CTe::montarLoteCTe(StringList& lista, const std::string& versaoCteModal) {
  const double numero = ProximoValorSequencia("korva_fis.sq_cte_numero_lote");
  if (Trim(versaoCteModal) == "4.00") return numero;
  lista.Add("incluirenviCTe");
  lista.Add("idLote=" + FormatFloat("0", numero));
  lista.Add("versao=" + versaoCteModal);
  lista.Add("salvarenviCTe");
  return numero;
}

}  // namespace korva::edoc
