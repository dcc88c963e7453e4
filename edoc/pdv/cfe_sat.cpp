// A coupon issued as CF-e through the point of sale's SAT device: send, re-send after asking the
// SAT what it holds, and cancel. The SAT is reached through TSAT (u_sat.h).
#include "edoc/lifecycle/envio_outro_usuario.h"
#include "edoc/manager/edoc_form.h"
#include "edoc/pdv/conexao_pdv.h"
#include "edoc/pdv/operacoes_pdv.h"
#include "edoc/sat/u_sat.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

const std::string kTracos(40, '-');

}  // namespace

void TOperacoesPDV::EnviarCFeSAT(TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TRetornoManager& result, TTipoEnvioNFCe TipoEnvio, double id_Cupom) {
  std::unique_ptr<TSAT> sat;
  try {
    sat = std::make_unique<TSAT>(id_Cupom, FtipoConexao);
  } catch (const std::exception& erro) {
    linha(std::string("   ") + erro.what(), mmFita, id_Cupom, clRed);
    result.descricaoRetorno = erro.what();
    return;
  }
  linha("", mmFita, id_Cupom, clBlack);
  linha(kTracos, mmFita, id_Cupom, clBlack);
  linha("Início do Envio da CFe ao SAT", mmFita, id_Cupom, clBlack);
  linha(" ", mmFita, id_Cupom, clBlack);
  bool tomado = false;
  try {
    // A card payment without its authorisation keeps the coupon in typing, unsent: the coupon
    // would go without its payment group.
    montadorNFCe_.recusarCartaoSemAutorizacao(id_Cupom);
    tomado = tomarNFCeParaEnvio(id_Cupom);
    if (!tomado)
      throw Exception(AvisoEnviadosPorOutroUsuario("CFe", false, {numeroCupom(id_Cupom)}, false) +
                      " Um CFe que ficou em Processamento é concluído pela opção Reenviar, que consulta o SAT.");
    data::Query cst900;
    cst900.SetDatabase(&ConexaoPDV());
    cst900.SQL.SetText("SELECT MAX(id_cupom) FROM korva_pdv.cupom_item WHERE id_cupom = :id AND icms_cst = '900'");
    cst900.ParamByName("id").SetAsFloat(id_Cupom);
    cst900.Open();
    const int existeCST900 = cst900.Fields(0).IsNull() ? 0 : 1;
    parametro("forma_impressao");  // the point of sale's print settings, open for the writer
    TNFCe cupom;
    cupom.id_NFCe = id_Cupom;
    cupom.TipoEnvio = TipoEnvio;
    linha("   Enviando arquivo...", mmFita, id_Cupom, clBlack);
    sat->enviarCFESat(existeCST900, cupom, result, mmFita, Q_Parametros_NFCe_DBE);
    linha("   Aguardando retorno do SAT...", mmFita, id_Cupom, clBlack);
    linha("   Processando retorno do SAT...", mmFita, id_Cupom, clBlack);
    const std::string& s = result.situacao;
    if (s == "A")
      linha("   Autorizado o uso da CFe", mmFita, id_Cupom, clGreen);
    else if (FormaEmissaoSelecionada.codigo == 1 || (s != "R" && s != "A" && s != "C"))
      linha("   " + result.descricaoRetorno, mmFita, id_Cupom, clRed);
    else
      linha("   " + result.descricaoRetorno, mmFita, id_Cupom, clGreen);
  } catch (const std::exception& erro) {
    linha(std::string("   ") + erro.what(), mmFita, id_Cupom, clRed);
    result.descricaoRetorno = erro.what();
    if (tomado) devolverCFeNaoEmitido(erro, mmFita, id_Cupom);
  }
  linha(" ", mmFita, id_Cupom, clBlack);
  linha("Término do Envio da CFe ao SAT", mmFita, id_Cupom, clBlack);
  linha(kTracos, mmFita, id_Cupom, clBlack);
}

void TOperacoesPDV::devolverCFeNaoEmitido(const std::exception& erro, TRichEdit* mmFita, double id_Cupom) {
  const auto* envio = dynamic_cast<const EEnvioCFe*>(&erro);
  const std::string cupom = "O CFe " + numeroCupom(id_Cupom);
  if (envio != nullptr && envio->PodeEstarNoSAT()) {
    // Only the SAT knows whether it issued the coupon: the re-send asks it first.
    linha("   " + cupom + " ficou em Processamento: utilize a opção Reenviar, que consulta o SAT e conclui o envio.",
          mmFita, id_Cupom, clRed);
    return;
  }
  try {
    if (devolverNFCeDigitacao(id_Cupom))
      linha("   " + cupom + " voltou para Digitação e pode ser enviado novamente.", mmFita, id_Cupom, clRed);
  } catch (const std::exception& devolucao) {
    linha(std::string("   ") + devolucao.what(), mmFita, id_Cupom, clRed);
    linha("   " + cupom + " ficou em Processamento: utilize a opção Reenviar para enviá-lo.", mmFita, id_Cupom, clRed);
  }
}

bool TOperacoesPDV::ReenviarCFe(TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, double idCupom) {
  ConexaoPDV();
  reabrirCupom(idCupom);
  TRetornoManager retorno;
  {
    TSAT sat(idCupom, FtipoConexao);
    try {
      retorno = sat.ConsultarCFeSAT();
    } catch (const TRegistroNaoEncontrado&) {
      retorno = TRetornoManager{};
    } catch (const std::exception& erro) {
      throw Exception(erro.what());
    }
  }
  const std::string situacaoCupom = Q_NFCe.IsEmpty() ? std::string() : Q_NFCe.FieldByName("situacao").AsString();
  if (retorno.situacao == "A" || retorno.situacao == "C") {
    RegistrarLogNFCe("Atualização realizada!", mmFita, idCupom);
    RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, idCupom);
    if (situacaoCupom != retorno.situacao) reabrirCupom(idCupom);
    return true;
  }
  if (situacaoCupom == "P") setarSituacaoNFCeDigitacao(idCupom);
  EnviarCFeSAT(mmFita, FormaEmissaoSelecionada, retorno, TTipoEnvioNFCe::TeCFE, idCupom);
  return retorno.situacao == "A";
}

void TOperacoesPDV::CancelarCFe(const std::string& chave_Acesso, const std::string& Justificativa,
                                const std::string& UserName, TRichEdit* mmFita, double id_Cupom) {
  TSAT sat(id_Cupom, FtipoConexao);
  linha(kTracos, mmFita, id_Cupom, clBlack);
  linha("Cancelando CFe...", mmFita, id_Cupom, clBlack);
  ConexaoPDV();
  Q_Cancelamento_NFCe.Close();
  Q_Cancelamento_NFCe.ParamByName("P_ID_CUPOM").SetAsFloat(id_Cupom);
  Q_Cancelamento_NFCe.Open();
  const std::string situacao =
      Q_Cancelamento_NFCe.IsEmpty() ? std::string() : Q_Cancelamento_NFCe.FieldByName("situacao").AsString();
  Q_Cancelamento_NFCe.Close();
  if (situacao != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!", mtWarning, {mbOK});
    linha(kTracos, mmFita, id_Cupom, clBlack);
    return;
  }
  cancelarCupom(id_Cupom, mmFita, "CFe", Justificativa, UserName, [this] { return fDataServidor(); }, [&](std::string& recusa) {
    const TRetornoManager retorno = sat.CancelarCFESAT(chave_Acesso, "Cancelamento da CFe.");
    recusa = retorno.descricaoRetorno;
    return retorno.situacao == "C";
  });
}

}  // namespace korva::edoc
