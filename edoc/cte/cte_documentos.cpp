// The printed documents of the CT-e pages and of the selected notes: the freight letters (first
// print, reprint and the record of each printing), their inbound invoices, the fuelling sheet of
// a trip, the delivery receipts and the stub list.
#include <algorithm>

#include "edoc/cte/f_reimpressao_carta_frete.h"
#include "edoc/cte/gerenciador_cte.h"
#include "edoc/impressao/f_edoc_impressao_comprovantes.h"
#include "edoc/manager/edoc_form.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/print_forms/preview.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/print/document_delivery.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// Prints the report on the printer without a dialog, or shows it in the preview form.
void ImprimirOuVisualizar(TF_eDoc& form, print::Report& relatorio, bool imprimir) {
  if (imprimir) {
    print::PrintReport(relatorio);
    return;
  }
  PreviewReport(form, relatorio);
}

// The company logo into an image, once (the image's tag marks it loaded); failures are ignored.
void Logotipo(print::ReportElement* imagem) {
  if (imagem == nullptr || !imagem->Visible || !imagem->ImageData.empty()) return;
  if (std::optional<Bytes> logo = LogotipoEmpresa()) imagem->ImageData = *logo;
}

void Reabrir(data::Query& query) {
  query.Close();
  query.Open();
}

// The note's order category issues documents without fiscal validity.
bool geraDocSemValidadeFiscal(double idNota) {
  data::Query categoria;
  categoria.SQL.SetText(
      "SELECT NVL(MAX(c.gera_doc_sem_validade_fiscal), 0) FROM korva_mat.nota_saida ns, korva_ven.pedido p, "
      "korva_ven.categoria_pedido c WHERE ns.id_nota_fiscal = :id_nota_fiscal "
      "AND p.sequencial_pedido = ns.sequencial_pedido "
      "AND c.sequencial_categoria_pedido = p.sequencial_categoria_pedido");
  categoria.ParamByName("id_nota_fiscal").SetValue(Variant(idNota));
  categoria.Open();
  return categoria.Fields(0).AsInteger() == 1;
}

// The filler under a receipt's lines keeps each copy the same height (millimetres).
constexpr double kAlturaEnchimento = 1.8954 * 25.4;

}  // namespace

// The events of the printed documents' reports.
void TGerenciadorCTe::configurarRelatorios() {
  TRelatoriosCTe& r = relatorios;
  // Freight letter: the logos once per report, before its detail band.
  r.ppCartaFrete.DetailBand.BeforePrint = [this](print::ReportBand&) {
    for (print::ReportElement* imagem : relatorios.Copias("CabecalhoLogotipo")) Logotipo(imagem);
  };

  // Receipts: each detail band is one page of one note.
  print::ReportBand& pagina = r.ppComprovante.DetailBand;
  pagina.BeforePrint = [this](print::ReportBand& banda) {
    TRelatoriosCTe& rel = relatorios;
    data::Query& quebra = rel.Q_ComprovanteQuebra;
    const Variant nota = quebra.FieldByName("ID_NOTA_FISCAL").AsVariant();
    rel.Q_Comprovante.Close();
    rel.Q_Comprovante.ParamByName("id_nota_fiscal").SetValue(nota);
    rel.Q_Comprovante.ParamByName("inicio").SetValue(quebra.FieldByName("INICIO").AsVariant());
    rel.Q_Comprovante.ParamByName("fim").SetValue(quebra.FieldByName("FIM").AsVariant());
    rel.Q_Comprovante.Open();
    rel.ppComprovante.FooterBand.Visible = true;
    InsereClausulaIn(kClausulaCanhotos, quebra.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
    rel.Q_ComprovanteTitulos.Close();
    rel.Q_ComprovanteTitulos.ParamByName("id_nota_fiscal").SetValue(nota);
    rel.Q_ComprovanteTitulos.Open();
    rel.Q_ComprovanteTotal.Close();
    rel.Q_ComprovanteTotal.ParamByName("id_nota_fiscal").SetValue(nota);
    rel.Q_ComprovanteTotal.Open();
    const bool ultima = quebra.FieldByName("PAGINA").AsInteger() >= quebra.FieldByName("ULTIMA_PAGINA").AsInteger();
    for (auto& elemento : banda.Elements) {
      if (elemento->Name == "ppLabelContinua") elemento->Visible = !ultima;
      if (elemento->Name == "ppDBTotalNota" || elemento->Name == "SubTitulos") elemento->Visible = ultima;
      if (elemento->Name == "ppLabelVia") elemento->Caption = quebra.FieldByName("VIA").AsInteger() == 1 ? "1a. Via" : "2a. Via";
    }
    rel.ppComprovante.Groups.front()->Footer.Height = kAlturaEnchimento;
  };
  if (print::ReportElement* itens = r.ppComprovante.FindElement("SubItens"))
    itens->Child->DetailBand.AfterPrint = [this](print::ReportBand& linha) {
      double& enchimento = relatorios.ppComprovante.Groups.front()->Footer.Height;
      enchimento = std::max(0.0, enchimento - linha.Height);
    };
  r.ppComprovante.TitleBand.BeforePrint = [this](print::ReportBand& titulo) {
    data::Query& quebra = relatorios.Q_ComprovanteQuebra;
    for (auto& elemento : titulo.Elements)
      if (elemento->Name == "ppLabelPaginaComprovante")
        elemento->Caption = "Página " + quebra.FieldByName("PAGINA").AsString() + " de " +
                            quebra.FieldByName("ULTIMA_PAGINA").AsString();
  };
  r.ppComprovante.Groups.front()->Footer.BeforePrint = [this](print::ReportBand&) {
    data::Query& total = relatorios.Q_ComprovanteTotal;
    total.Close();
    total.ParamByName("id_nota_fiscal").SetValue(relatorios.Q_ComprovanteQuebra.FieldByName("ID_NOTA_FISCAL").AsVariant());
    total.Open();
  };
  r.ppComprovante.SummaryBand.BeforePrint = [this](print::ReportBand& resumo) {
    data::Query& rastreio = relatorios.Q_ComprovanteRastreabilidade;
    rastreio.Close();
    rastreio.ParamByName("id_nota_fiscal").SetValue(relatorios.Q_ComprovanteQuebra.FieldByName("ID_NOTA_FISCAL").AsVariant());
    rastreio.Open();
    for (auto& elemento : resumo.Elements)
      if (elemento->Name == "ppImageRastreabilidade") Logotipo(elemento.get());
  };
  r.ppComprovante.SummaryBand.AfterPrint = [this](print::ReportBand&) {
    data::Query& parametros = relatorios.Q_ParametrosRecibo;
    parametros.Close();
    parametros.ParamByName("id_nota_fiscal").SetValue(relatorios.Q_ComprovanteQuebra.FieldByName("ID_NOTA_FISCAL").AsVariant());
    parametros.Open();
    relatorios.ppComprovante.FooterBand.Visible = relatorios.Q_ComprovanteRastreabilidade.IsEmpty() &&
                                                 parametros.FieldByName("IMPRIME_RECIBO_PGTO_ENTREGA").AsInteger() == 1;
  };

  // Fuelling sheet: the logo once; a dividing line between the two orders of a page.
  r.ppRViagemAbastecimento.DetailBand.BeforePrint = [this](print::ReportBand& banda) {
    for (auto& elemento : banda.Elements) {
      if (elemento->Name == "ppImageAbastecimento") Logotipo(elemento.get());
      if (elemento->Name == "ppLinhaDivisoria")
        elemento->Visible = relatorios.Q_CTE_Viagem_Abastecimento.FieldByName("PAG_PAR_IMPAR").AsInteger() == 1;
    }
  };
}

// Before the freight letter prints: the copies' notices by whether the letter has a CIOT, and the
// header of a carrier that prints without it.
void TGerenciadorCTe::ppCartaFreteBeforePrint(data::Query& cartas) {
  const bool ciot = !cartas.IsEmpty() && !cartas.FieldByName("REGISTRO_CIOT").IsNull();
  auto memo = [this](int copia, const std::string& texto) {
    for (print::ReportElement* elemento : relatorios.Copias("ppMemo"))
      if (elemento->Name == "ppMemo" + std::to_string(copia)) elemento->Caption = texto;
  };
  for (int copia = 1; copia <= 3; ++copia) memo(copia, "");
  const std::string registro = ciot ? cartas.FieldByName("REGISTRO_CIOT").AsString() : "";
  if (ciot) {
    const std::string texto =
        "A T E N Ç Ã O\nNÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS\nREGISTRO NO CIOT: " + registro;
    for (int copia : {3, 1, 2}) memo(copia, texto);
    for (print::ReportElement* rotulo : relatorios.Copias("pplblcontrato")) rotulo->Caption = "CONTRATO DE TRANSPORTES";
    for (print::ReportElement* rotulo : relatorios.Copias("ppLabel278")) rotulo->Caption = "RODOVIÁRIO DE BENS";
  } else {
    memo(3, "A T E N Ç Ã O\nVALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS\nEM ATÉ 10 DIAS DA EMISSÃO");
    for (print::ReportElement* rotulo : relatorios.Copias("pplblcontrato")) rotulo->Caption = "CARTA FRETE";
    memo(1, "A T E N Ç Ã O\nNO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,\nPLACA E DADOS DO MOTORISTA");
    for (print::ReportElement* rotulo : relatorios.Copias("ppLabel278")) rotulo->Caption = "";
    memo(2, "A T E N Ç Ã O\nNÃO VALE PARA RECEBIMENTO DE FRETE");
  }
  if (!Q_CTeSelecionado.Active() || Q_CTeSelecionado.IsEmpty()) return;
  data::Query& cabecalho = relatorios.Q_CabecalhoCartaFrete;
  cabecalho.Close();
  cabecalho.ParamByName("sequencial_transportadora").SetValue(Q_CTeSelecionado.FieldByName("EMITENTE_ID_ENTIDADE").Value());
  cabecalho.Open();
  if (cabecalho.FieldByName("RETIRAR").AsInteger() != 1) return;
  for (print::ReportElement* elemento : relatorios.CabecalhoCartaFrete()) elemento->Visible = ciot;
  for (print::ReportElement* rotulo : relatorios.Copias("ppLabel278")) rotulo->Visible = ciot;
  for (print::ReportElement* rotulo : relatorios.Copias("pplblcontrato")) rotulo->Visible = false;
}

// --- freight letters ---

void TGerenciadorCTe::registrarEmissaoCartaFrete(const Variant& sequencial) {
  data::Query& emissoes = relatorios.qryImpressaocartaFrete;
  if (!emissoes.Active()) {
    emissoes.ParamByName("sequencial_carta_frete").SetValue(sequencial);
    emissoes.Open();
  }
  emissoes.Append();
  emissoes.FieldByName("ID_CTE_CARTA_FRETE_EMISSAO")
      .SetValue(Variant(ProximoValorSequencia("korva_fis.SQ_CTE_CARTA_FRETE_EMISSAO")));
  emissoes.FieldByName("ID_CTE_CARTA_FRETE").SetValue(sequencial);
  emissoes.FieldByName("USUARIO").SetValue(Variant(UsuarioAtual()));
  emissoes.FieldByName("DATA").SetValue(Variant::FromDate(DataServidor()));
  emissoes.Post();
  emissoes.ApplyUpdates();
  emissoes.CommitUpdates();
}

void TGerenciadorCTe::imprimirCartaFreteRelatorio(bool p_imprimir, bool impressa) {
  data::Query& cartas = impressa ? relatorios.Q_CartaFreteImpressa : relatorios.Q_CartaFrete;
  relatorios.ppCartaFrete.DataSet = &cartas;
  cartas.First();
  ppCartaFreteBeforePrint(cartas);
  ImprimirOuVisualizar(form, relatorios.ppCartaFrete, p_imprimir);
}

void TGerenciadorCTe::reimprimirCartaFrete(bool p_imprimir) {
  auto semValor = [this](bool visivel) {
    for (print::ReportElement* rotulo : relatorios.Copias("pplblSemValor")) rotulo->Visible = visivel;
  };
  relatorios.Q_SegundaVia.Close();
  relatorios.Q_SegundaVia.ParamByName("usuario").SetValue(Variant(Trim(UsuarioAtual())));
  relatorios.Q_SegundaVia.Open();
  if (relatorios.Q_SegundaVia.IsEmpty()) {
    semValor(true);
    imprimirCartaFreteRelatorio(p_imprimir, true);
    return;
  }
  data::Query& impressas = relatorios.Q_CartaFreteImpressa;
  std::string numeros;
  for (impressas.First(); !impressas.Eof(); impressas.Next())
    numeros += (numeros.empty() ? "" : ", ") + FormatFloat("#0", impressas.FieldByName("NUMERO_CARTA_FRETE").AsFloat());
  Owned<TF_ReimpressaoCartaFrete> pergunta(CreateOwned<TF_ReimpressaoCartaFrete>(form, numeros));
  if (pergunta->ShowModal() != mrYes) return;
  if (pergunta->chkModoRascunho->Checked()) {
    semValor(true);
  } else {
    semValor(false);
    for (impressas.First(); !impressas.Eof(); impressas.Next())
      registrarEmissaoCartaFrete(impressas.FieldByName("SEQUENCIAL_CARTA_FRETE").AsVariant());
  }
  imprimirCartaFreteRelatorio(p_imprimir, true);
}

void TGerenciadorCTe::imprimeCartaFrete(bool p_imprimir) {
  TBotoesEdocDesabilitados botoes(form);
  LimpaClausulaIn(kClausulaCTeConferencia);
  LimpaClausulaIn(kClausulaCartaFreteNova);
  data::Query& selecao = selecionarCTe();
  if (selecao.IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
    Abort();
  }
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    if (selecao.FieldByName("SITUACAO").AsString() != "A" && selecao.FieldByName("FORMA_EMISSAO").AsInteger() == 1) {
      MessageDlg("O CT-e " + selecao.FieldByName("NUMERO_DOCUMENTO").AsString() +
                     " Não esta com situação Autorizada! Por favor Verifique.",
                 mtWarning, {mbOK});
      continue;
    }
    InsereClausulaIn(selecao.FieldByName("IMPRESSA").AsInteger() == 1 ? kClausulaCTeConferencia : kClausulaCartaFreteNova,
                     selecao.FieldByName("ID_CTE").AsVariant());
  }
  Reabrir(relatorios.Q_CartaFreteImpressa);
  Reabrir(relatorios.Q_CartaFrete);
  relatorios.qryImpressaocartaFrete.Close();
  if (!relatorios.Q_CartaFrete.IsEmpty()) {
    for (relatorios.Q_CartaFrete.First(); !relatorios.Q_CartaFrete.Eof(); relatorios.Q_CartaFrete.Next())
      registrarEmissaoCartaFrete(relatorios.Q_CartaFrete.FieldByName("SEQUENCIAL_CARTA_FRETE").AsVariant());
    imprimirCartaFreteRelatorio(p_imprimir, false);
  }
  if (!relatorios.Q_CartaFreteImpressa.IsEmpty()) reimprimirCartaFrete(p_imprimir);
}

void TGerenciadorCTe::geraNotaEntradaCartaFrete() {
  auto gerar = [](const Variant& idCte) {
    data::Query bloco;
    bloco.SQL.SetText("BEGIN\n  korva_fis.PKG_CTE.gerar_nota_entrada_carta_frete(:id_cte);\nEND;");
    bloco.ParamByName("id_cte").SetValue(idCte);
    bloco.ExecSQL();
  };
  data::Query& novas = relatorios.Q_CartaFrete;
  if (novas.Active())
    for (novas.First(); !novas.Eof(); novas.Next()) gerar(novas.FieldByName("ID_CTE").AsVariant());
  data::Query& impressas = relatorios.Q_CartaFreteImpressa;
  if (!impressas.Active()) return;
  for (impressas.First(); !impressas.Eof(); impressas.Next()) {
    if (!BuscaValor("KORVA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_CARTA_FRETE", "",
                    impressas.FieldByName("SEQUENCIAL_CARTA_FRETE").Value())
             .IsNullOrEmpty())
      continue;
    gerar(impressas.FieldByName("ID_CTE").AsVariant());
  }
}

// --- fuelling sheet ---

void TGerenciadorCTe::previewAbastecimentoViagem(bool p_imprimir) {
  LimpaClausulaIn(kClausulaCTeConferencia);
  try {
    data::Query& selecao = selecionarCTe();
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      InsereClausulaIn(kClausulaCTeConferencia, selecao.FieldByName("ID_CTE").AsVariant());
  } catch (const Exception&) {
    // The sheet lists what could be selected.
  }
  Reabrir(relatorios.Q_CTE_Viagem_Abastecimento);
  if (relatorios.Q_CTE_Viagem_Abastecimento.IsEmpty()) {
    MessageDlg("Não foi Encontrado Dados para a Impressão!", mtWarning, {mbOK});
    return;
  }
  if (p_imprimir) {
    print::PrintReport(relatorios.ppRViagemAbastecimento);
    return;
  }
  TBotoesEdocDesabilitados botoes(form);
  ImprimirOuVisualizar(form, relatorios.ppRViagemAbastecimento, false);
}

// --- delivery receipts and stub list ---

void TGerenciadorCTe::imprimeComprovante(int linhas, bool Visualiza) {
  data::Query& paginas = relatorios.Q_ComprovanteQuebra;
  paginas.Close();
  paginas.ParamByName("linhas").SetAsInteger(linhas);
  paginas.Open();
  ImprimirOuVisualizar(form, relatorios.ppComprovante, !Visualiza);
}

void TGerenciadorCTe::imprimirCanhotos(bool Visualiza) {
  LimpaClausulaIn(kClausulaCanhotos);
  data::Query& notas = form.Q_NFeSelecionada;
  for (notas.First(); !notas.Eof(); notas.Next())
    InsereClausulaIn(kClausulaCanhotos, notas.FieldByName("ID_NOTA_FISCAL").AsVariant());
  Reabrir(relatorios.Q_Canhotos);
  if (!relatorios.Q_Canhotos.IsEmpty()) ImprimirOuVisualizar(form, relatorios.ppCanhotos, !Visualiza);
}

void TGerenciadorCTe::btnComprovanteClick(TObject* /*Sender*/) {
  try {
    data::Query& selecao = form.selecionarNFe();
    if (selecao.IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para Impressão do Comprovante!", mtWarning, {mbOK});
      return;
    }
    std::vector<std::string> numeros;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      const std::string situacao = selecao.FieldByName("SITUACAO").AsString();
      if (situacao == "A" || situacao == "C" || selecao.FieldByName("FORMA_EMISSAO").AsInteger() != 1) continue;
      if (geraDocSemValidadeFiscal(selecao.FieldByName("ID_NOTA_FISCAL").AsFloat())) continue;
      numeros.push_back(selecao.FieldByName("NUMERO_DOCUMENTO").AsString());
    }
    if (!numeros.empty()) {
      std::string lista;
      for (const std::string& numero : numeros) lista += (lista.empty() ? "" : ", ") + numero;
      MessageDlg("Os Documentos " + lista +
                     " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
                     "OS outros Documentos Selecionados foram impressos!",
                 mtWarning, {mbOK});
      return;
    }
    LimpaClausulaIn(kClausulaCanhotos);
    Owned<TF_eDoc_Impressao_Comprovantes> escolha(CreateOwned<TF_eDoc_Impressao_Comprovantes>(form));
    if (escolha->ShowModal() != mrOk) return;
    if (escolha->cbxComprovanteEntrega->Checked()) imprimeComprovante(13, escolha->vVisualiza);
    if (escolha->cbxRelacaoCanhotos->Checked()) imprimirCanhotos(escolha->vVisualiza);
  } catch (const Exception&) {
    // As the original, a failing receipt ends the click without a word.
  }
}

}  // namespace korva::edoc
