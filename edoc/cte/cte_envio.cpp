// Sending the selected CT-e to the document service (as one batch, or one CT-e per request for
// layout 4.00), the checks before a send, and the answers read back and applied to the CT-e.
#include "edoc/cte/cte_requisicoes.h"
#include "edoc/cte/cte_situacao.h"
#include "edoc/cte/gerenciador_cte.h"
#include "edoc/lifecycle/envio_outro_usuario.h"
#include "edoc/lifecycle/nfe_requisicoes.h"
#include "edoc/manager/edoc_form.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

void Aviso(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

// The access key of a consult line: the text between its first and second delimiter.
std::string ChaveDaLinha(const std::string& linha, const std::string& d) {
  if (d.empty()) return "";
  const size_t primeiro = linha.find(d);
  if (primeiro == std::string::npos) return "";
  const size_t segundo = linha.find(d, primeiro + d.size());
  return linha.substr(primeiro + d.size(),
                      segundo == std::string::npos ? std::string::npos : segundo - primeiro - d.size());
}

// State codes a vehicle's plate and owner may carry: each at an odd position of the list.
bool UFValida(const std::string& uf) {
  if (uf.empty()) return true;
  static const std::string kEstados = "SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO";
  const std::string maiusculo = UpperCase(uf);
  for (size_t posicao = kEstados.find(maiusculo); posicao != std::string::npos;
       posicao = kEstados.find(maiusculo, posicao + 1))
    if (posicao % 2 == 0) return true;
  return false;
}

std::string DescricaoSituacaoCTe(const std::string& letra) {
  data::Query query;
  query.SQL.SetText("SELECT SUBSTR(korva_fis.pkg_cte.descricao_situacao(:situacao), 1, 100) descricao FROM dual");
  query.ParamByName("situacao").SetAsString(letra);
  query.Open();
  return query.FieldByName("descricao").AsString();
}

// What the clerk must know after a send that failed once its CT-e were taken: which of them are
// in processing, and that "Resolve" settles them (it asks the service and applies its answer, or
// puts back to typing a CT-e the service never received). Told from what the send kept.
std::string AvisoCTeEmProcessamento(const std::vector<std::string>& numeros) {
  if (numeros.empty()) return "";
  std::string lista;
  for (const std::string& numero : numeros) lista += (lista.empty() ? "" : ", ") + numero;
  if (numeros.size() == 1) return "O CT-e " + lista + " ficou em Processamento: utilize o botão Resolve para concluí-lo.";
  return "Os CT-e " + lista + " ficaram em Processamento: utilize o botão Resolve para concluí-los.";
}

}  // namespace

TContextoRetorno TGerenciadorCTe::contextoRetornoCTe() {
  TContextoRetorno contexto;
  contexto.delimitador = form.edoc.delimitador();
  contexto.aba = TAbaRetorno::CTe;
  contexto.descricaoSituacao = DescricaoSituacaoCTe;
  contexto.consultarDocumento = [this](const std::string& chave, TRetornoManager& retorno, double id) {
    consultarCTeManager(chave, retorno, id);
  };
  return contexto;
}

void TGerenciadorCTe::tratarRetornoCTe(double id, const std::string& chave, TRetornoManager& retorno,
                                       bool consultarNovamente, const std::string& nomeModo, const std::string& linha) {
  TratarRetornoManager(id, chave, retorno, consultarNovamente, nomeModo, linha, contextoRetornoCTe());
}

void TGerenciadorCTe::consultarCTeManager(const std::string& chave, TRetornoManager& retorno, double id) {
  const std::string resposta = consultarChaveCTe(form.edoc, chave);
  // An error answer is no CT-e's answer: it is raised, never read as fields.
  form.edoc.validaException(resposta);
  const std::vector<std::string> linhas = linhasRetorno(resposta);
  LerRetornoManager(linhas.empty() ? std::string() : linhas.front(), id, retorno, contextoRetornoCTe());
}

void TGerenciadorCTe::gerenciaEnvioCTe(data::Query& selecao) {
  operarSelecaoCTe(selecao, [&] {
    if (!verificaSelecaoEnvioCTe("E")) return;
    if (!selecao.IsEmpty()) consultarStatusCTe();
    form.limparLog();
    TRetornoManager retorno;
    enviarLoteCTe(selecao, retorno);
    form.exibirLog("", clBlack);
    averbarSeguroCTe(selecao);
  });
}

void TGerenciadorCTe::operarSelecaoCTe(data::Query& selecao, const std::function<void()>& operacao) {
  try {
    operacao();
  } catch (const EAbort&) {
    remarcarSelecaoCTe(selecao);
    throw;
  } catch (const Exception& erro) {
    remarcarSelecaoCTe(selecao);
    form.exibirLog(erro.what(), clRed);
  }
}

bool TGerenciadorCTe::verificaSelecaoEnvioCTe(const std::string& operacao) {
  data::Query& selecao = Q_CTeSelecionado;
  bool valido = true;
  const bool envio = operacao == "E";
  if (selecao.IsEmpty()) {
    Aviso("Atenção! Selecione um CTe para prosseguir! ");
    valido = false;
  }
  bool foraDaSituacao = false;
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    if (selecao.FieldByName("SITUACAO").AsString() != (envio ? "D" : "P") ||
        selecao.FieldByName("FECHADO").AsInteger() == 0)
      foraDaSituacao = true;
  if (foraDaSituacao) {
    Aviso(envio ? "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso "
                  "tenha CTe em Processamento."
                : "Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso tenha "
                  "CTe em Digitação.");
    valido = false;
  }
  // The CT-e of a load list's trip go only after the load list's NF-e are authorised.
  Q_VerificaFat_NFe_CTe.Close();
  Q_VerificaFat_NFe_CTe.ParamByName("sequencial_romaneio").SetAsInteger(form.v_sequencial_romaneio_selecionado);
  Q_VerificaFat_NFe_CTe.Open();
  if (!Q_VerificaFat_NFe_CTe.IsEmpty()) {
    std::string pendentes;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      data::Query nota;
      nota.SQL.SetText(
          "SELECT n.numero_documento, n.situacao FROM korva_fis.cte c, korva_fis.cte_viagem_pedido vp, "
          "korva_mat.nota_saida ns, korva_nfe.nota_fiscal n WHERE c.id_cte = :id_cte "
          "AND vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido AND ns.sequencial_pedido = vp.sequencial_pedido "
          "AND n.id_nota_fiscal = ns.id_nota_fiscal ORDER BY n.id_nota_fiscal");
      nota.ParamByName("id_cte").SetValue(selecao.FieldByName("ID_CTE").Value());
      nota.Open();
      if (!nota.IsEmpty() && nota.FieldByName("SITUACAO").AsString() != "A")
        pendentes += (pendentes.empty() ? "" : ",") + std::string("CTe ") +
                     selecao.FieldByName("NUMERO_DOCUMENTO").AsString() + " - NFe " +
                     nota.FieldByName("NUMERO_DOCUMENTO").AsString();
    }
    if (envio && !pendentes.empty()) {
      Aviso("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r" + pendentes);
      valido = false;
    }
  }
  if (envio && formaEmissaoCTe().codigo == 5 && Trim(form.motivoContingencia()).empty()) {
    Aviso("Atenção! Informe o motivo da Contingência para prosseguir! ");
    valido = false;
  }
  selecao.First();
  return valido;
}

void TGerenciadorCTe::gravarFormaEmissaoCTe(TCTe& cte) {
  const TFormaEmissao forma = formaEmissaoCTe();
  cte.descricaoFormaEmissao = forma.descricao;
  setarFormaEmissaoCTe(cte.id_cte, forma.codigo, form.motivoContingencia());
}

bool TGerenciadorCTe::tomarCTeEnvio(TCTe& cte) {
  const TFormaEmissao forma = formaEmissaoCTe();
  cte.descricaoFormaEmissao = forma.descricao;
  return tomarCTeParaEnvio(cte.id_cte, forma.codigo, form.motivoContingencia());
}

void TGerenciadorCTe::enviarLoteCTe(data::Query& selecao, TRetornoManager& retorno) {
  // The CT-e another user sent after this selection was read: left out, and the user is told.
  std::vector<std::string> jaEnviados;
  const auto avisarJaEnviados = [&] {
    if (!jaEnviados.empty()) Aviso(AvisoEnviadosPorOutroUsuario("CTe", false, jaEnviados, false));
  };
  // The CT-e this send put in processing that no answer has moved on yet, by number.
  std::vector<std::string> emProcessamento;
  const auto respondido = [&](const std::string& numero) { std::erase(emProcessamento, numero); };
  try {
    if (numeracaoAutomaticaCTe(form.edoc) == "1")
      throw Exception(
          "Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática ativa no "
          "ManagerEdoc.");
    // A company without a layout of its own sends in the one the authority takes, as the writer
    // writes it.
    std::string versao = Trim(form.Q_Parametros.FieldByName("versao_cte_modal").AsString());
    if (versao.empty()) versao = "4.00";
    const std::string& d = form.edoc.delimitador();
    if (versao != "4.00") {
      form.exibirLog("Montando lote de envio CTe...", clBlack);
      StringList lote;
      const double numeroLote = montadorTX2CTe.montarLoteCTe(lote, versao);
      lote.Add("Formato=tx2");
      bool algum = false;
      for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const std::string numero = selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
        TCTe cte;
        cte.id_cte = selecao.FieldByName("ID_CTE").AsInteger();
        if (!validarTagsCTe(numero, cte.id_cte)) continue;
        cte.chave_acesso = selecao.FieldByName("CHAVE_ACESSO").AsString();
        if (!tomarCTeEnvio(cte)) {
          jaEnviados.push_back(numero);
          continue;
        }
        emProcessamento.push_back(numero);
        montadorTX2CTe.montarTX2CTe(cte);
        lote.AddStrings(cte.CTe);
        algum = true;
        form.exibirLog("CTe " + numero + " adicionado ao lote.", clBlack);
      }
      avisarJaEnviados();
      if (algum) form.exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
      form.edoc.validaException(enviarTX2CTe(form.edoc, lote.Text()));
      const std::vector<std::string> linhas = linhasRetorno(consultarLoteCTe(form.edoc, numeroLote));
      selecao.Close();
      selecao.Open();
      for (const std::string& linha : linhas) {
        const std::string chave = ChaveDaLinha(linha, d);
        if (chave.empty() || !selecao.Locate("CHAVE_ACESSO", Variant(chave))) continue;
        const double id = selecao.FieldByName("ID_CTE").AsFloat();
        try {
          TRetornoManager lido;
          tratarRetornoCTe(id, chave, lido, false, formaEmissaoCTe().descricao, linha);
          aplicarRetornoCTe(lido, false);
          if (lido.situacao != "P") respondido(selecao.FieldByName("NUMERO_DOCUMENTO").AsString());
          exibirRetornoCTe(lido);
          retorno = lido;
        } catch (const Exception& erro) {
          try {
            TCTe cte;
            cte.id_cte = static_cast<int>(id);
            gravarFormaEmissaoCTe(cte);
          } catch (const Exception&) {
            // The emission form is stored again as a courtesy; the answer's error is what counts.
          }
          form.exibirLog(erro.what(), clRed);
        }
      }
      return;
    }

    // Layout 4.00: each CT-e alone, in the order the grid shows them.
    TGridView* grade = form.PageControl1->ActivePage() == form.TabSheetViagem ? cxGridDBTViagem : cxGridDBTCTeAvulso;
    for (int record : grade->DisplayOrder()) {
      const Variant numeroGrade = grade->RecordValue(record, "NUMERO_DOCUMENTO");
      if (!selecao.Locate("NUMERO_DOCUMENTO", numeroGrade)) continue;
      const std::string numero = selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
      const double id = selecao.FieldByName("ID_CTE").AsFloat();
      StringList texto;
      texto.Add("Formato=tx2");
      TCTe cte;
      cte.id_cte = static_cast<int>(id);
      cte.chave_acesso = selecao.FieldByName("CHAVE_ACESSO").AsString();
      if (validarTagsCTe(cte.chave_acesso, cte.id_cte)) {
        if (!tomarCTeEnvio(cte)) {
          jaEnviados.push_back(numero);
          continue;
        }
        emProcessamento.push_back(numero);
        montadorTX2CTe.montarTX2CTe(cte);
        texto.AddStrings(cte.CTe);
        form.exibirLog("CTe " + numero + " enviado a SEFAZ.", clBlack);
        form.exibirLog("CTe " + numero + " aguardando retorno da SEFAZ", clBlack);
      }
      form.edoc.validaException(enviarTX2CTe(form.edoc, texto.Text()));
      // A CT-e that never got its key went nowhere: there is nothing to consult.
      if (Trim(cte.chave_acesso).empty()) continue;
      TRetornoManager lido;
      consultarCTeManager(cte.chave_acesso, lido, id);
      // Only an authorisation is applied; any other answer (a refusal among them) leaves the CT-e
      // in processing until it is resolved, and is told with its code and text.
      if (lido.situacao != "A") {
        exibirRetornoCTe(lido);
        continue;
      }
      try {
        aplicarRetornoCTe(lido, false);
        respondido(numero);
        exibirRetornoCTe(lido);
        form.exibirLog("", clBlack);
        retorno = lido;
      } catch (const Exception& erro) {
        try {
          gravarFormaEmissaoCTe(cte);
        } catch (const Exception&) {
          // As in the batch path, only the answer's error is told.
        }
        form.exibirLog(erro.what(), clRed);
      }
    }
    avisarJaEnviados();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    // The failure, then the CT-e it left in processing and what settles them.
    const std::string aviso = AvisoCTeEmProcessamento(emProcessamento);
    if (aviso.empty()) throw Exception(erro.what());
    form.exibirLog(erro.what(), clRed);
    form.exibirLog(aviso, clRed);
    Abort();
  }
}

void TGerenciadorCTe::aplicarRetornoCTe(const TRetornoManager& retorno, bool descartar) {
  gravarXMLCTe(retorno);
  const std::string& s = retorno.situacao;
  const double id = retorno.id_documento;
  if (s == "A") {
    setarSituacaoCTeAutorizado(retorno);
  } else if (s == "G") {
    setarSituacaoCTeDenegado(id);
  } else if (s == "C") {
    setarSituacaoCTeCancelado(retorno.chaveAcesso, "R", id);
  } else if (s == "P") {
    setarSituacaoCTeProcessamento(id);
  } else if (s == "D" && descartar) {
    descartarCTeManager(retorno.chaveAcesso);
    setarSituacaoCTeDigitacao(id);
  }
}

void TGerenciadorCTe::gravarXMLCTe(const TRetornoManager& retorno) {
  std::string xml = retorno.xmlDestinatario;
  if (xml.empty()) {
    try {
      const std::string resposta = xmlCTe(form.edoc, retorno.chaveAcesso);
      if (!TEDocClient::validaExceptionSemRetornarExcecao(resposta)) xml = resposta;
    } catch (const Exception&) {
      // No XML to fetch: the CT-e keeps the XML it has.
    }
  }
  if (!xml.empty()) gravarArquivoCTe(retorno.id_documento, xml);
}

void TGerenciadorCTe::exibirRetornoCTe(const TRetornoManager& retorno) {
  const std::string base = "CTe: " + retorno.numero_documento + " : Resultado: ";
  const std::string textoA = base + Trim(retorno.codigoRetorno) + "  " + retorno.descricaoRetorno;
  const std::string textoB = base + retorno.descricaoRetorno;
  const std::string& s = retorno.situacao;
  if (s == "C" || (s == "P" && retorno.descricaoFormaEmissao == "FS-DA"))
    form.exibirLog(textoB, clGreen);
  else if (s == "P" || s == "D" || s == "G")
    form.exibirLog(textoA, clRed);
  else if (s == "A")
    form.exibirLog(textoA, clGreen);
  else
    form.exibirLog(textoA, clBlack);
}

bool TGerenciadorCTe::validarTagsCTe(const std::string& texto, int idCte) {
  bool valido = true;
  auto falha = [&](const std::string& mensagem) {
    if (valido) form.exibirLog("", clRed);
    valido = false;
    form.exibirLog(mensagem, clRed);
  };
  const std::string prefixo = "ERRO TAG CTe " + texto;
  {
    data::Query& veiculos = montadorTX2CTe.abrirVeiculosCTe(idCte);
    if (veiculos.IsEmpty())
      form.exibirLog("ERRO CTE: " + texto + ". É necessário informar um veículo.", clBlack);
    for (veiculos.First(); !veiculos.Eof(); veiculos.Next()) {
      const std::string placa = veiculos.FieldByName("placa_334").AsString();
      if (Length(veiculos.FieldByName("capKG_336").AsString()) > 6)
        falha(prefixo + ".O campo Capacidade (KG) do Veículo " + placa + " ultrapassou 6 caracteres.");
      if (!UFValida(veiculos.FieldByName("uf_342").AsString()))
        falha(prefixo + ".O campo UF Placa do Veículo " + placa + " está incorreto.");
      if (!UFValida(veiculos.FieldByName("UF_349").AsString()))
        falha(prefixo + ".O campo UF do Proprietário do Veículo " + placa + " está incorreto.");
    }
    veiculos.Close();
  }
  data::Query& tags = montadorTX2CTe.abrirTagsCTe(idCte);
  auto vazio = [&](const char* campo) { return tags.IsEmpty() || Trim(tags.FieldByName(campo).AsString()).empty(); };
  const std::string base = ".O campo Base de Cálculo ICMS deverá ser preenchido.";
  const std::string aliquota = ".O campo Alíquota ICMS deverá ser preenchido.";
  const std::string valor = ".O campo Valor Imposto ICMS deverá ser preenchido.";
  if (!vazio("cst_609")) {
    if (vazio("vBC_610")) falha(prefixo + base);
    if (vazio("pICMS_611")) falha(prefixo + aliquota);
    if (vazio("vICMS_612")) falha(prefixo + valor);
  }
  if (!vazio("cst_613")) {
    if (vazio("pRedBC_614") || Trim(tags.FieldByName("pRedBC_614").AsString()) == "0.00")
      falha(prefixo + ".O campo Alíquota Redução ICMS deverá ser preenchido.");
    if (vazio("vBC_615")) falha(prefixo + base);
    if (vazio("pICMS_616")) falha(prefixo + aliquota);
    if (vazio("vICMS_617")) falha(prefixo + valor);
  }
  if (!vazio("cst_619")) {
    if (vazio("vBCSTRet_620")) falha(prefixo + base);
    if (vazio("vICMSSTRet_621")) falha(prefixo + valor);
    if (vazio("pICMSSTRet_622")) falha(prefixo + aliquota);
  }
  tags.Close();
  return valido;
}

}  // namespace korva::edoc
