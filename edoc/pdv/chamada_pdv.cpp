#include "edoc/pdv/chamada_pdv.h"

#include "edoc/manager/edoc_form.h"
#include "edoc/pdv/conexao_pdv.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"

namespace korva::edoc {

namespace {

// The point-of-sale connection on the module's session for the length of one call.
class ConexaoDaChamada {
 public:
  ConexaoDaChamada() {
    data::Database& conexao = Global_Library().DBXConnection;
    if (conexao.Connected()) return;
    conexao.Adopt(data::DatabaseByName("Data_Base").Handle());
    propria_ = true;
  }
  ~ConexaoDaChamada() {
    if (propria_) Global_Library().DBXConnection.Detach();
  }
  ConexaoDaChamada(const ConexaoDaChamada&) = delete;
  ConexaoDaChamada& operator=(const ConexaoDaChamada&) = delete;

 private:
  bool propria_ = false;
};

struct TArgumentos {
  const StringList& lista;
  std::string texto(const char* nome, const std::string& padrao = "") const {
    const int indice = lista.IndexOfName(nome);
    return indice < 0 ? padrao : lista.ValueFromIndex(indice);
  }
  double numero(const char* nome, double padrao) const {
    const std::string valor = Trim(texto(nome));
    return valor.empty() ? padrao : StrToFloat(valor);
  }
  double exigido(const char* nome) const {
    const std::string valor = Trim(texto(nome));
    if (valor.empty()) throw Exception(std::string("Informe o argumento ") + nome + ".");
    return StrToFloat(valor);
  }
};

TTipoEnvioNFCe TipoEnvio(const TArgumentos& argumentos) {
  const std::string tipo = UpperCase(Trim(argumentos.texto("tipo", "NFCE")));
  if (tipo == "NFE") return TTipoEnvioNFCe::TeNFE;
  if (tipo == "CFE") return TTipoEnvioNFCe::TeCFE;
  return TTipoEnvioNFCe::teNFCE;
}

TFormaEmissao Forma(const TArgumentos& argumentos) {
  TFormaEmissao forma;
  forma.codigo = static_cast<int16_t>(argumentos.numero("modo", 1));
  forma.descricao = argumentos.texto("descricao", forma.codigo == 1 ? "Normal" : "Contingencia Offline");
  forma.MotivoContingencia = argumentos.texto("motivo");
  return forma;
}

// The coupon's company, point of sale and key.
struct TDadosCupom {
  double empresa = 0;
  double pdv = 0;
  std::string chave;
};

TDadosCupom DadosCupom(double id) {
  data::Query cupom;
  cupom.SetDatabase(&ConexaoPDV());
  cupom.SQL.SetText("SELECT codigo_empresa, sequencial_pdv, chave_acesso FROM korva_pdv.cupom WHERE id_cupom = :id");
  cupom.ParamByName("id").SetAsFloat(id);
  cupom.Open();
  if (cupom.IsEmpty()) throw Exception("Cupom " + FormatFloat("0", id) + " não encontrado.");
  return {cupom.FieldByName("codigo_empresa").AsFloat(), cupom.FieldByName("sequencial_pdv").AsFloat(),
          cupom.FieldByName("chave_acesso").AsString()};
}

}  // namespace

int ExecutaOperacaoPDV(const std::string& operacao, const StringList& lista,
                       const std::function<void(const std::string&)>& saida) {
  const TArgumentos argumentos{lista};
  ConexaoDaChamada conexao;
  Owned<TF_eDoc> gerenciador = CreateForm<TF_eDoc>();
  TRichEdit* fita = CreateOwned<TRichEdit>(*gerenciador);
  fita->SetName("mmFita");
  auto resultado = [&](const std::string& texto) { saida("resultado: " + texto); };
  // The tape as the caller's screen would show it, line by line, however the operation ends.
  struct Fita {
    TRichEdit* memo;
    const std::function<void(const std::string&)>& saida;
    ~Fita() {
      for (int i = 0; i < memo->Lines.Count(); ++i) saida("fita: " + memo->Lines[i]);
    }
  } entrega{fita, saida};

  const bool comCupom = !Trim(argumentos.texto("cupom")).empty();
  const double id = comCupom ? argumentos.exigido("cupom") : 0;
  TDadosCupom cupom;
  if (comCupom) cupom = DadosCupom(id);
  const double empresa = argumentos.numero("empresa", cupom.empresa);
  const double pdv = argumentos.numero("pdv", cupom.pdv);
  const std::string chave = argumentos.texto("chave", cupom.chave);
  if (empresa == 0) throw Exception("Informe o argumento cupom ou empresa.");
  gerenciador->setarParametrosEDocNFCe(static_cast<int>(empresa), TTipoConexao::tcDBE, pdv, TOrigemEnvio_Log::oePDV);

  const TTipoEnvioNFCe tipo = TipoEnvio(argumentos);
  std::string usuario = argumentos.texto("usuario");
  if (usuario.empty()) {
    data::Query sessao;
    sessao.SetDatabase(&ConexaoPDV());
    sessao.SQL.SetText("SELECT USER FROM DUAL");
    sessao.Open();
    usuario = sessao.Fields(0).AsString();
  }
  auto exigeCupom = [&] {
    if (!comCupom) throw Exception("Informe o argumento cupom.");
  };

  if (operacao == "ConsultarStatusNFCe" || operacao == "ConsultarStatusNFe") {
    const TStatusNFCe status = operacao == "ConsultarStatusNFCe" ? gerenciador->ConsultarStatusNFCe(fita)
                                                                 : gerenciador->ConsultarStatusNFe(fita);
    resultado("Ambiente=" + status.Ambiente + "; Modo=" + std::to_string(status.Modo) + "; Scan=" + status.SitScan +
              "; Sefaz=" + status.SitSefaz);
    return 1;
  }
  if (operacao == "ConsultaFormaEmissaoNFCE" || operacao == "ConsultaFormaEmissaoNFE" ||
      operacao == "ConsultarStatusNFeParametros") {
    resultado(operacao == "ConsultaFormaEmissaoNFCE"  ? gerenciador->ConsultaFormaEmissaoNFCE()
              : operacao == "ConsultaFormaEmissaoNFE" ? gerenciador->ConsultaFormaEmissaoNFE()
                                                      : gerenciador->ConsultarStatusNFeParametros());
    return 1;
  }
  if (operacao == "verificarManagerAtivoNFCe") return gerenciador->verificarManagerAtivoNFCe() ? 1 : 0;
  if (operacao == "CarregarMotivosContingenciaNFCe") {
    TComboBox* motivos = CreateOwned<TComboBox>(*gerenciador);
    gerenciador->CarregarMotivosContingenciaNFCe(motivos);
    for (int i = 0; i < motivos->Items.Count(); ++i) resultado(motivos->Items[i]);
    return 1;
  }
  if (operacao == "EnviarNFCe") {
    exigeCupom();
    return gerenciador->EnviarNFCe(id, fita, Forma(argumentos), tipo) ? 1 : 0;
  }
  if (operacao == "ReenviarNFCe") {
    exigeCupom();
    return gerenciador->ReenviarNFCe(id, fita, Forma(argumentos), usuario, tipo,
                                     static_cast<int>(argumentos.numero("pendente", 0)))
               ? 1
               : 0;
  }
  if (operacao == "ConsultarNFCe") {
    exigeCupom();
    const TRetornoManager retorno = gerenciador->ConsultarNFCe(id, chave, fita, tipo);
    resultado(retorno.situacao + " " + retorno.descricaoRetorno);
    return 1;
  }
  if (operacao == "ResolverNFCe") {
    exigeCupom();
    resultado(gerenciador->ResolverNFCe(id, chave, fita, tipo));
    return 1;
  }
  if (operacao == "DescartarNFCe") {
    exigeCupom();
    gerenciador->DescartarNFCe(id, chave, fita, tipo);
    return 1;
  }
  if (operacao == "CancelarNFCe") {
    exigeCupom();
    gerenciador->CancelarNFCe(id, chave, argumentos.texto("justificativa"), fita, usuario, tipo);
    return 1;
  }
  if (operacao == "InutilizarNFCe") {
    const TRetornoManager retorno =
        gerenciador->InutilizarNFCe(argumentos.texto("serie"), argumentos.texto("inicial"), argumentos.texto("final"),
                                    argumentos.texto("motivo"), argumentos.texto("mostrar", "1") == "1", tipo);
    resultado(retorno.protocolo + " " + retorno.codigoRetorno + " " + retorno.descricaoRetorno);
    return 1;
  }
  if (operacao == "ImprimirNFCe") {
    exigeCupom();
    if (tipo == TTipoEnvioNFCe::teNFCE)
      gerenciador->ImprimirNFCe(chave, fita);
    else
      gerenciador->ImprimirNFe_NFCeManagerEdoc(FormatFloat("0", id), chave, tipo, "R");
    return 1;
  }
  if (operacao == "PreviewNFCe") {
    exigeCupom();
    gerenciador->PreviewNFCe(chave, fita);
    return 1;
  }
  if (operacao == "RecuperarXMLNFCe") {
    exigeCupom();
    gerenciador->RecuperarXMLNFCe(chave, fita, id, tipo);
    return 1;
  }
  if (operacao == "EnviarEmailNFCe") {
    exigeCupom();
    gerenciador->EnviarEmailNFCe(id, argumentos.texto("emails"), chave, fita, tipo);
    return 1;
  }
  if (operacao == "SetarModoManagerNFCe") {
    gerenciador->SetarModoManagerNFCe(argumentos.texto("modo"));
    return 1;
  }
  if (operacao == "AlterarModoNFeParametros") {
    gerenciador->AlterarModoNFeParametros(argumentos.texto("modo"));
    return 1;
  }
  if (operacao == "AtualizarTipoEmissaoPDVs") {
    const std::string tipoEmissao = argumentos.texto("tipo_emissao", "1");
    const std::string motivo = argumentos.texto("motivo");
    const TDateTime data = tipoEmissao == "1" ? 0 : Now();
    gerenciador->AtualizarTipoEmissaoPDVs(tipoEmissao, TTipoConexao::tcDBE, empresa, motivo, data);
    gerenciador->InserirLogTipoEmissao(pdv, StrToFloat(tipoEmissao), argumentos.numero("id_usuario", 0), empresa,
                                       motivo, usuario, argumentos.texto("forma"), TTipoConexao::tcDBE);
    return 1;
  }
  if (operacao == "EnviarCFeSAT") {
    exigeCupom();
    TRetornoManager retorno;
    gerenciador->EnviarCFeSAT(fita, Forma(argumentos), retorno, TTipoEnvioNFCe::TeCFE, id);
    resultado(retorno.situacao + " " + retorno.descricaoRetorno);
    return retorno.situacao == "A" ? 1 : 0;
  }
  if (operacao == "ReenviarCFe") {
    exigeCupom();
    return gerenciador->ReenviarCFe(fita, Forma(argumentos), id) ? 1 : 0;
  }
  if (operacao == "CancelarCFe") {
    exigeCupom();
    gerenciador->CancelarCFe(chave, argumentos.texto("justificativa"), usuario, fita, id);
    return 1;
  }
  throw Exception("Operação de ponto de venda desconhecida: " + operacao);
}

}  // namespace korva::edoc
