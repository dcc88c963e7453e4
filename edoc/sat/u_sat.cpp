#include "edoc/sat/u_sat.h"

#include <utility>
#include <vector>

#include "edoc/pdv/conexao_pdv.h"
#include "edoc/sat/sat_retorno.h"
#include "edoc/sat/sat_tags_sql.h"
#include "edoc/service/chave_segura.h"
#include "edoc/tx2/abrir_query.h"
#include "edoc/tx2/tx2_text.h"
#include "frame/falha_servico.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/net_error.h"
#include "platform/net/url_encoder.h"
#include "platform/os/folders.h"
#include "platform/os/shell.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

TF_SAT* F_SAT = nullptr;

namespace {

struct TTroca {
  const char* de;
  const char* para;
};

constexpr TTroca kAcentos[] = {
    {"á", "a"}, {"ç", "c"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"à", "a"}, {"è", "e"}, {"ì", "i"},
    {"ò", "o"}, {"ù", "u"}, {"â", "a"}, {"ê", "e"}, {"î", "i"}, {"ô", "o"}, {"û", "u"}, {"ã", "a"}, {"õ", "o"},
    {"ë", "e"}, {"ü", "u"}, {"Á", "A"}, {"Ç", "C"}, {"É", "E"}, {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"}, {"À", "A"},
    {"È", "E"}, {"Ì", "I"}, {"Ò", "O"}, {"Ù", "U"}, {"Â", "A"}, {"Ê", "E"}, {"Î", "I"}, {"Ô", "O"}, {"Û", "U"},
    {"Ã", "A"}, {"Õ", "O"}, {"Ë", "E"}, {"Ü", "U"}, {"º", "."}, {"ª", "."},
};

}  // namespace

KORVA_REGISTER_FORM(TF_SAT);

TF_SAT::TF_SAT(TComponent* owner) : TForm(owner) {
  Caption = "SAT";
  data::Database* pdv = &Global_Library().DBXConnection;
  auto preparar = [](data::Query& query, const char* nome, const std::string& sql) {
    query.Name = nome;
    query.SQL.SetText(sql);
  };
  preparar(Q_PDV_CUPOM, "Q_PDV_CUPOM", sql_sat::kPdvCupom);
  Q_PDV_CUPOM.SetDatabase(pdv);
  preparar(Q_PDV_CUPOM_DBE, "Q_PDV_CUPOM_DBE", sql_sat::kPdvCupom);
  Q_PDV_CUPOM_DBE.DatabaseName = "Data_Base";
  preparar(Q_PARAMETRO_PDV, "Q_PARAMETRO_PDV", sql_sat::kParametroPdv);
  Q_PARAMETRO_PDV.SetDatabase(pdv);
  preparar(Q_TagsSAT, "Q_TagsSAT", sql_sat::TagsSAT());
  Q_TagsSAT.SetDatabase(pdv);
  preparar(Q_TagsSatItem, "Q_TagsSatItem", sql_sat::TagsSatItem());
  Q_TagsSatItem.SetDatabase(pdv);
  preparar(Q_TagsRecebCupom, "Q_TagsRecebCupom", sql_sat::TagsRecebCupom());
  Q_TagsRecebCupom.SetDatabase(pdv);
}

std::string TF_SAT::ReplaceCaracteres(const std::string& valor) {
  std::string texto = valor;
  for (const TTroca& troca : kAcentos) texto = ReplaceStr(texto, troca.de, troca.para);
  return texto;
}

void TF_SAT::GerarTags(StringList& arquivo, const data::DataSet& Q_Tags) {
  for (int i = 0; i < Q_Tags.FieldCount(); ++i) {
    const data::Field& campo = Q_Tags.Fields(i);
    if (UpperCase(campo.FieldName()) == "FIM") break;
    if (campo.IsNull()) continue;
    arquivo.Add(campo.FieldName() + "=" + ValorTX2(ReplaceCaracteres(campo.AsString())));
  }
}

void TSAT::criarFormulario() {
  if (F_SAT == nullptr) F_SAT = CreateForm<TF_SAT>().release();
}

void TSAT::liberarFormulario() {
  if (F_SAT == nullptr) return;
  for (data::Query* query : {&F_SAT->Q_PDV_CUPOM, &F_SAT->Q_PDV_CUPOM_DBE, &F_SAT->Q_PARAMETRO_PDV, &F_SAT->Q_TagsSAT,
                             &F_SAT->Q_TagsSatItem, &F_SAT->Q_TagsRecebCupom})
    query->Close();
  F_SAT->Free();
  F_SAT = nullptr;
}

data::Database& TSAT::conexao() const {
  return tipoConexao_ == TTipoConexao::tcDBE ? ConexaoPDV() : data::DatabaseByName("Data_Base");
}

TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao) : tipoConexao_(tipoConexao) {
  criarFormulario();
  try {
    data::Query& cupom = tipoConexao == TTipoConexao::tcDBE ? F_SAT->Q_PDV_CUPOM : F_SAT->Q_PDV_CUPOM_DBE;
    conexao();
    cupom.Close();
    cupom.ParamByName("id_cupom").SetAsFloat(id_cupom);
    cupom.Open();
    Fechar fechar(cupom);
    auto valor = [&](const char* campo) { return cupom.IsEmpty() ? std::string() : Trim(cupom.FieldByName(campo).AsString()); };
    FPortaSat = valor("sat_porta");
    FIpSat = valor("sat_ip");
    FSerie = valor("sat_serie");
    FSequencialPDV = cupom.IsEmpty() ? 0 : cupom.FieldByName("sequencial_pdv").AsFloat();
    FDelimitador = cupom.IsEmpty() ? std::string() : cupom.FieldByName("sat_delimitador").AsString();
    FNumeroCupom = valor("numero_cupom");
    FNomeImpressora = valor("nfce_impressora");
    FFormaImpressao = valor("forma_impressao");
    if (FPortaSat.empty() || FIpSat.empty())
      throw Exception("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
    if (FDelimitador.empty())
      throw Exception(
          "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
          "korva_pdv.parametros campo sat_delimitador.");
    if (valor("cnpj_software_house").empty()) throw Exception("O CNPJ da Software House não está parametrizado.");
    if (valor("sat_versao").empty()) throw Exception("A versão do SAT utilizado não está parametrizada.");
    if (valor("sat_id_modelo_documento").empty())
      throw Exception("O modelo de documento utilizado para o SAT não está parametrizado.");
    if (valor("sat_sign_ac").empty()) throw Exception("A assinatura do SAT não está parametrizada.");
    if (valor("informado_cliente") == "1") {
      if (valor("cli_uf").empty())
        throw Exception("A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.");
      if (valor("cli_muni").empty())
        throw Exception(
            "O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro "
            "do cliente.");
      if (valor("cli_bairro").empty())
        throw Exception(
            "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do "
            "cliente.");
      if (valor("cli_end").empty())
        throw Exception(
            "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do "
            "cliente.");
    }
    F_SAT->IdHTTP1.ConfigurarServico(FIpSat, FPortaSat, valor("cnpj"), valor("edoc_grupo"), valor("edoc_usuario"),
                                     valor("edoc_senha"), FDelimitador);
    FIdCupom = FormatFloat("0", id_cupom);
  } catch (...) {
    liberarFormulario();
    throw;
  }
}

TSAT::TSAT(double sequencialPDV) {
  criarFormulario();
  try {
    data::Query& parametros = F_SAT->Q_PARAMETRO_PDV;
    ConexaoPDV();
    parametros.Close();
    parametros.ParamByName("sequencial_pdv").SetAsFloat(sequencialPDV);
    parametros.Open();
    Fechar fechar(parametros);
    auto valor = [&](const char* campo) {
      return parametros.IsEmpty() ? std::string() : Trim(parametros.FieldByName(campo).AsString());
    };
    FPortaSat = valor("sat_porta");
    FIpSat = valor("sat_ip");
    FSequencialPDV = sequencialPDV;
    FNomeImpressora = valor("nfce_impressora");
    FSerie = valor("sat_serie");
    FFormaImpressao = valor("forma_impressao");
    FDelimitador = parametros.IsEmpty() ? std::string() : parametros.FieldByName("sat_delimitador").AsString();
    if (FPortaSat.empty() || FIpSat.empty())
      throw Exception("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
    F_SAT->IdHTTP1.ConfigurarServico(FIpSat, FPortaSat, valor("cnpj"), valor("edoc_grupo"), valor("edoc_usuario"),
                                     valor("edoc_senha"), FDelimitador);
  } catch (...) {
    liberarFormulario();
    throw;
  }
}

TSAT::~TSAT() { liberarFormulario(); }

std::string TSAT::endereco(const std::string& caminho) const {
  return "http://" + FIpSat + ":" + FPortaSat + caminho;
}

void TSAT::verificarRetorno(const std::string& retorno) const { VerificarErroSAT(retorno, FDelimitador); }

void TSAT::GerarTX2Sat(int /*vExisteCST900*/, TNFCe& rCFe, data::DataSet& q_Parametros, TRichEdit* /*mmFita*/) {
  StringList& tx2 = rCFe.NFCe;
  tx2.Clear();
  tx2.Add("Formato=tx2");
  tx2.Add("IdIntegracao=" + FIdCupom);
  tx2.Add(kIncluir);
  data::Query& cabecalho = F_SAT->Q_TagsSAT;
  {
    Fechar fechar(cabecalho);
    cabecalho.Close();
    cabecalho.ParamByName("P_ID_CUPOM").SetAsFloat(rCFe.id_NFCe);
    cabecalho.Open();
    if (!cabecalho.IsEmpty()) F_SAT->GerarTags(tx2, cabecalho);
  }
  data::Query& itens = F_SAT->Q_TagsSatItem;
  {
    Fechar fechar(itens);
    itens.Close();
    itens.ParamByName("P_ID_CUPOM").SetAsString(FIdCupom);
    itens.Open();
    for (itens.First(); !itens.Eof(); itens.Next()) {
      tx2.Add(kIncluirItem);
      F_SAT->GerarTags(tx2, itens);
      tx2.Add(kSalvarItem);
    }
  }
  data::Query& pagamentos = F_SAT->Q_TagsRecebCupom;
  {
    Fechar fechar(pagamentos);
    pagamentos.Close();
    pagamentos.ParamByName("P_ID_CUPOM").SetAsString(FIdCupom);
    pagamentos.Open();
    for (pagamentos.First(); !pagamentos.Eof(); pagamentos.Next()) {
      tx2.Add(IncluirParte("PAGAMENTO"));
      F_SAT->GerarTags(tx2, pagamentos);
      tx2.Add(SalvarParte("PAGAMENTO"));
    }
  }
  const std::string impressora = Trim(q_Parametros.FieldByName("NFCE_IMPRESSORA").AsString());
  if (q_Parametros.FieldByName("FORMA_IMPRESSAO").AsString() == "E" && !impressora.empty())
    tx2.Add("Impressora=" + impressora);
  tx2.Add(kSalvar);
}

TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, TRetornoManager& retorno, TRichEdit* mmFita,
                                   data::DataSet& q_Parametros) {
  // Whether the SAT may hold the coupon should a step fail.
  bool podeEstarNoSAT = false;
  try {
    GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
    const std::string texto = rCFe.NFCe.Text();
    std::string resposta;
    try {
      resposta = F_SAT->IdHTTP1.PostTexto(endereco("/ManagerAPIWeb/nfce/envia"), net::UrlEncode(texto));
    } catch (const net::ENetError& erro) {
      // A refused connection delivered nothing; one cut off or timed out may have delivered it.
      podeEstarNoSAT = erro.NoAnswer() && !erro.ConnectionRefused();
      throw;
    }
    podeEstarNoSAT = true;
    try {
      data::Query gravar;
      gravar.SetDatabase(&conexao());
      gravar.SQL.SetText("UPDATE korva_pdv.cupom SET txt2 = :txt2 WHERE id_cupom = :id_cupom");
      gravar.ParamByName("txt2").SetAsString(texto);
      gravar.ParamByName("id_cupom").SetAsString(FIdCupom);
      gravar.ExecSQL();
    } catch (const std::exception& erro) {
      throw Exception(std::string("Erro ao atualizar o TX2!\r") + erro.what());
    }
    // From here the answer says what the SAT did with the coupon.
    podeEstarNoSAT = false;
    verificarRetorno(resposta);
    if (Trim(resposta).empty()) {
      podeEstarNoSAT = true;
      throw Exception("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT");
    }
    lerRetornoEnvio(resposta);
    if (FStat != "06000") throw Exception("Problema ao Enviar CFe ao SAT: " + resposta);
    podeEstarNoSAT = true;
    retorno = ConsultarCFeSAT();
    ImprimirCFE(FChave);
    return retorno;
  } catch (const std::exception& erro) {
    const std::string causa = FalhaDeComunicacao(erro) ? FalhaServico("O SAT do ponto de venda", erro) + "."
                                                       : std::string(erro.what());
    throw EEnvioCFe("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r" + causa,
                    podeEstarNoSAT);
  }
}

void TSAT::lerRetornoEnvio(const std::string& retorno) {
  const TRetornoSAT lido = LerEnvioSAT(retorno, FDelimitador);
  FProtocolo = lido.protocolo;
  FChave = lido.chave;
  FStat = lido.status;
  FDescricao = lido.descricao;
}

void TSAT::lerRetornoCancelamento(const std::string& retorno) {
  const TRetornoSAT lido = LerCancelamentoSAT(retorno, FDelimitador);
  FProtocolo = lido.protocolo;
  FStat = lido.status;
  FDescricao = lido.descricao;
}

void TSAT::lerRetornoConsulta(const std::string& retorno) {
  const TRetornoSAT lido = LerConsultaSAT(retorno, FDelimitador);
  FChave = lido.chave;
  FStat = lido.status;
  FDataEmissao = lido.data;
  FHoraEmissao = lido.hora;
  FNumeroCupomConsulta = lido.numero;
  FNumeroCupom = lido.numero;
  FDescricao = lido.descricao;
}

TRetornoManager TSAT::ConsultarCFeSAT() {
  const std::string resposta =
      F_SAT->IdHTTP1.Get(endereco("/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=" + FIdCupom));
  if (Trim(resposta).empty())
    throw Exception("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
  if (AnsiUpperCase(resposta).find("NENHUM REGISTRO FOI ENCONTRADO") != std::string::npos)
    throw TRegistroNaoEncontrado("O Cupom Consultado não foi encontrado no SAT.");
  verificarRetorno(resposta);
  lerRetornoConsulta(resposta);
  TRetornoManager retorno;
  retorno.numero_documento = FNumeroCupom;
  retorno.chaveAcesso = FChave;
  if (FStat == "06000") {
    retorno.situacao = "A";
    retorno.codigoRetorno = "100";
    retorno.descricaoRetorno = "Autorizado o uso da CFe pelo SAT.";
  } else if (FStat == "07000") {
    retorno.situacao = "C";
    retorno.codigoRetorno = "101";
    retorno.descricaoRetorno = "Cancelamento Homologado pelo SAT.";
  }
  atualizarCupom(retorno);
  return retorno;
}

void TSAT::atualizarCupom(const TRetornoManager& retorno) {
  if (retorno.situacao.empty()) return;
  try {
    // The consulted issue moment; the time as the service wrote it, with or without its colons.
    std::string hora = FHoraEmissao;
    if (hora.size() == 6 && IsDigits(hora)) hora = hora.substr(0, 2) + ":" + hora.substr(2, 2) + ":" + hora.substr(4, 2);
    TDateTime emissao = 0;
    Variant momento = Variant::Null();
    if (TryStrToDateTime(Trim(FDataEmissao + " " + hora), emissao)) momento = Variant::FromDate(emissao);
    data::Query bloco;
    bloco.SetDatabase(&conexao());
    bloco.SQL.SetText(
        "BEGIN\n"
        "  UPDATE korva_pdv.cupom\n"
        "     SET situacao = :situacao, chave_acesso = :chave, numero_documento = :numero, serie_nfe = :serie,\n"
        "         data_autorizacao = CASE WHEN :situacao = 'A' THEN NVL(data_autorizacao, :emissao) ELSE data_autorizacao END\n"
        "   WHERE id_cupom = :id_cupom AND NVL(situacao, '-') <> :situacao;\n"
        "END;");
    bloco.ParamByName("situacao").SetAsString(retorno.situacao);
    bloco.ParamByName("chave").SetAsString(FChave);
    bloco.ParamByName("numero").SetValue(IsDigits(FNumeroCupomConsulta) && !FNumeroCupomConsulta.empty()
                                             ? Variant(std::stod(FNumeroCupomConsulta))
                                             : Variant::Null());
    bloco.ParamByName("serie").SetAsString(FSerie);
    bloco.ParamByName("emissao").SetValue(momento);
    bloco.ParamByName("id_cupom").SetAsString(FIdCupom);
    bloco.ExecSQL();
  } catch (const std::exception& erro) {
    throw Exception(std::string("Falha ao atualizar o cupom! ") + erro.what());
  }
}

TRetornoManager TSAT::CancelarCFESAT(const std::string& Chave_Acesso, const std::string& /*justificativa*/) {
  const std::string resposta =
      F_SAT->IdHTTP1.PostTexto(endereco("/ManagerAPIWeb/nfce/cancela"), net::UrlEncode("chavenota=" + Chave_Acesso));
  verificarRetorno(resposta);
  lerRetornoCancelamento(resposta);
  TRetornoManager retorno;
  if (FStat == "07000") {
    retorno.situacao = "C";
    retorno.descricaoRetorno = FDescricao;
  } else {
    retorno.situacao = "";
    retorno.descricaoRetorno = "\r Problema ao Cancelar CFe pelo SAT. \r" + FStat + ": " + FDescricao;
  }
  return retorno;
}

std::string TSAT::ImprimirCFE(const std::string& chaveAcesso) {
  try {
    const std::string chave = ChaveSegura(chaveAcesso);
    if (FFormaImpressao == "E")
      return F_SAT->IdHTTP1.Get(endereco("/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave + "&Url=0" +
                                         "&ModoImpressao=impressora" +
                                         (FNomeImpressora.empty() ? std::string()
                                                                  : "&Impressora=" + net::UrlEncode(FNomeImpressora)) +
                                         "&quantidade=1"));
    const std::string resposta =
        F_SAT->IdHTTP1.Get(endereco("/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave + "&Url=1" + "&ModoImpressao=PDF"));
    const std::string arquivo = os::SafeJoin(os::TempFolder(), chave + ".pdf");
    F_SAT->IdHTTP1.Download(Trim(resposta), arquivo);
    os::Shell().Print(arquivo);
    return resposta;
  } catch (const std::exception& erro) {
    throw Exception(erro.what());
  }
}

}  // namespace korva::edoc
