// The XML import screen: creation and closing, showing, the header's hint, the entry category
// (search and exit, with its panels), the switch of automatic entry taxes, the rules button, the
// DANFE button, the divergence report and the save's entry.
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/http_client.h"
#include "platform/os/folders.h"
#include "platform/os/shell.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/xml_import/de_para_v3_queries.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"
#include "purchasing/xml_import/f_nota_entrada_detalhe_item_regras_imposto.h"
#include "purchasing/xml_import/imposto_entrada_automatico.h"
#include "purchasing/xml_import/relatorio_divergencia_xml.h"

namespace korva::purchasing {

namespace {

// The columns whose values the automatic entry taxes fill.
constexpr const char* kColunasImpostoAuto[] = {"CfopPara",   "IcmsPara",    "AliquotaIcms", "IpiPara",
                                               "AliquotaIPI", "CofinsPara", "AliquotaPis",  "AliquotaCofins",
                                               "CfopDe",      "IcmsDe",     "IpiDe",        "CofinsDe"};

// The category field as an integer: 0 when it does not read as one.
int ValorCategoria(const TEdit& edit) { return StrToIntDef(Trim(edit.Text()), 0); }

// The date typed in a date edit, 0 when it is empty or not a date.
TDateTime DataDigitada(const TDateEdit& edit) {
  TDateTime date = 0;
  return TryStrToDate(Trim(edit.Text()), date) ? date : 0;
}

constexpr const char* kSqlParametrosEDoc = R"(SELECT P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_USUARIO, P.XML_SENHA,
       KORVA.SO_NUMERO(E.CGC) CNPJ
  FROM KORVA_FIS.EMPRESA E, KORVA_NFE.PARAMETROS P
 WHERE P.CODIGO_EMPRESA(+) = E.CODIGO_EMPRESA
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The browser's client of the electronic-document service set up for the company: the service's
// address and the login cookie of its settings; the DANFE goes through it. The password travels
// only in the cookie.
void ConfiguraClienteDanfe(TF_Nota_Entrada_Novo& lista, double empresa, TEtapasImportacaoV3& etapas) {
  data::Query parametros;
  parametros.SQL.SetText(kSqlParametrosEDoc);
  parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
  parametros.Open();
  const auto campo = [&parametros](const char* nome) {
    return parametros.IsEmpty() ? std::string() : Trim(parametros.FieldByName(nome).AsString());
  };
  const std::string host = campo("XML_HOST");
  for (const char* exigido : {"XML_HOST", "XML_PORTA", "XML_GRUPO", "XML_USUARIO", "XML_SENHA"})
    if (campo(exigido).empty()) throw Exception("Atenção! Host não configurado para CNPJ " + campo("CNPJ"));
  lista.ServerURL = (StartsText("http", host) ? host : "http://" + host) + ":" + campo("XML_PORTA");
  lista.IdHTTP1.SetHeader("Cookie", "ManagerAPIWeb=cnpj=" + campo("CNPJ") + "&grupo=" + campo("XML_GRUPO") +
                                        "&usuario=" + campo("XML_USUARIO") + "&senha=" + campo("XML_SENHA") + ";");
  etapas.IdHTTP1 = &lista.IdHTTP1;
  etapas.UrlServicoDocumentos = lista.ServerURL;
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  Confere = false;
  ExisteRegraCTE = false;
  ExisteRegraNFE = false;
  ImportacaoSemTela = false;
  CriaRegrasImposto();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
  Action = caFree;
  TF_DetailGrid5::FormClose(Sender, Action);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaDadosNotaFiscal();
  pnlDocRefNaoEncontrado->Visible = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaPreenchimento() {
  // The hint goes once the date and the category are typed, and leaves its room to nothing.
  lbPreenchimento->KeepsRoomHidden = true;
  lbPreenchimento->Visible = Trim(edt_Data->Text()).empty() || ValorCategoria(*edt_CategoriaEntrada) == 0;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_DataChange(TObject* /*Sender*/) {
  AtualizaPreenchimento();
  HabilitaDesabilitaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaChange(TObject* /*Sender*/) {
  AtualizaPreenchimento();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaKeyDown(TObject* /*Sender*/, Word& Key,
                                                                          TShiftState /*Shift*/) {
  if (Key == VK_F3 && b_Pesquisa->Enabled) b_Pesquisa->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_PesquisaClick(TObject* Sender) {
  if (Sender != b_Pesquisa) return;
  const Variant escolha = F_PesquisaGlobal5->Open(kSqlPesquisaCategoria, 1, 2, 3, pgWordSearch);
  if (escolha.IsNullOrEmpty()) return;
  edt_CategoriaEntrada->SetText(escolha.AsString());
  edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(TObject* /*Sender*/) {
  vRealizaApontamentoRetornoNotaRemessa = 0;
  vIdModalidadeTransporte = 0;
  vCategoriaServico = 0;
  const std::string texto = Trim(edt_CategoriaEntrada->Text());
  lblCategoria->Caption =
      BuscaValor("korva_mat.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                 texto.empty() ? Variant::Null() : Variant(texto))
          .AsString();
  const int categoria = ValorCategoria(*edt_CategoriaEntrada);
  if (categoria > 0) {
    if (categoria != old_Categoria) permiteAlterarAliqPISCOFINS = false;
    q_CategoriaEntrada.Close();
    q_CategoriaEntrada.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(categoria);
    q_CategoriaEntrada.Open();
    cxGridDBBandedTableView1->ColumnByFieldName("QtdeCxPc")->Visible =
        q_CategoriaEntrada.FieldByName("UTILIZA_QUANTIDADE_CAIXA").AsInteger() == 1;
    if (q_CategoriaEntrada.IsEmpty()) {
      if (edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
      throw Exception("Categoria de entrada não cadastrada");
    }
    SeqCategoriaEntrada = Variant(categoria);
    if (old_Categoria == 0) {
      if (!etapas.buscaDeParaCategoria) throw Exception("Mapeamento dos itens por categoria não disponível.");
      etapas.buscaDeParaCategoria();
    }
    vRealizaApontamentoRetornoNotaRemessa = q_CategoriaEntrada.FieldByName("REALIZAR_APONTAMENTO_RET_REM").AsInteger();
    vCategoriaServico = q_CategoriaEntrada.FieldByName("SERVICOS").AsInteger();
    vIdModalidadeTransporte = q_CategoriaEntrada.FieldByName("ID_MODALIDADE_TRANSPORTE").AsInteger();
    vPermiteTrasporteInterestadual = q_CategoriaEntrada.FieldByName("PERMITIR_TRANSP_INTERESTADUAL").AsInteger();
    const bool editaQuantidades = q_CategoriaEntrada.FieldByName("DEVOLUCAO").AsInteger() == 1 ||
                                  q_CategoriaEntrada.FieldByName("NOTA_COMPLEMENTO").AsInteger() == 1;
    cxGridDBBandedTableView1->ColumnByFieldName("QuantidadeConvertida")->Editing = editaQuantidades;
    cxGridDBBandedTableView1->ColumnByFieldName("QuantidadeCompra")->Editing = editaQuantidades;
    geraTitulosAutomaticos();
  }
  cxGridDBBandedTableView1->ColumnByFieldName("NotaRemessa")->Visible = vRealizaApontamentoRetornoNotaRemessa == 1;
  if (RxMemoryData.Active() && !RxMemoryData.IsEmpty()) {
    ConfiguraColunaReducao();
    LimpaDadosCategoria();
    ConfiguraPaineisCategoria();
  }
  AtualizaPreenchimento();
  HabilitaDesabilitaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfiguraColunaReducao() {
  const std::string icms = Trim(RxMemoryData.FieldByName("IcmsDe").AsString());
  Q_SituacaoTributaria.Close();
  Q_SituacaoTributaria.ParamByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsInteger(StrToIntDef(icms, 0));
  Q_SituacaoTributaria.Open();
  TGridColumn* reducao = cxGridDBBandedTableView1->ColumnByFieldName("ReducaoIcms");
  const int tipoTributacao = Q_SituacaoTributaria.FieldByName("TIPO_TRIBUTACAO_ICMS").AsInteger();
  if (tipoTributacao != 1) {
    reducao->Visible = false;
  } else if (Q_SituacaoTributaria.FieldByName("TIPO_REDUCAO_ICMS").AsInteger() != 0) {
    reducao->Visible = true;
  } else {
    reducao->Visible = false;
    const auto state = RxMemoryDataAux.State();
    if (state == data::dsEdit || state == data::dsInsert) {
      RxMemoryDataAux.FieldByName("ReducaoIcms").SetAsFloat(0);
      if (RxMemoryData.State() == data::dsEdit || RxMemoryData.State() == data::dsInsert)
        RxMemoryData.FieldByName("ReducaoIcms").SetAsFloat(0);
    }
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LimpaDadosCategoria() {
  edtContrato->SetText("");
  txtContrato->Caption = "";
  edtParcela->SetText("");
  txtValor->Caption = "";
  edtDataVencimento->SetText("");
  NumeroTitulo.clear();
  for (data::MemoryDataSet* lista : {&RxMemoryOrdemCompra, &RxMemoryBO, &RxMemoryOcAnimais}) {
    lista->Close();
    lista->Open();
  }
  Memo_OrdemCompra->Lines.Clear();
  solicita_boletim_ocorrencia = 0;
  contrato_despesa = 0;
  ordem_compra_animais = 0;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfiguraPaineisCategoria() {
  // A flag of the category row; 0 while no category row is open.
  const auto flag = [this](const char* name) {
    return q_CategoriaEntrada.Active() && !q_CategoriaEntrada.IsEmpty() ? q_CategoriaEntrada.FieldByName(name).AsInteger()
                                                                        : 0;
  };
  solicita_boletim_ocorrencia = 0;
  contrato_despesa = 0;
  ordem_compra_animais = 0;
  gbOrdemCompraAnimais->Visible = false;
  gbContratoDespesas->Visible = false;
  gbBoletimOcorrencia->Visible = false;
  GRB_RegraFinanceira->Visible = false;
  const bool nfe = EspecieImportacao == "NFe";
  gbOrdemCompra->Visible = nfe;
  if (flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
    solicita_boletim_ocorrencia = 1;
    gbBoletimOcorrencia->Visible = true;
    gbOrdemCompra->Visible = false;
    const Variant inicio = ValorConfig("INICIO_NOVA_DEV_FINANCEIRA");
    GRB_RegraFinanceira->Visible = !inicio.IsNullOrEmpty() && DateOf(DataDigitada(*edt_Data)) >= DateOf(inicio.AsDateTime());
  } else if (flag("CONTRATO_DESPESA") == 1) {
    contrato_despesa = 1;
    gbContratoDespesas->Visible = true;
    gbOrdemCompra->Visible = false;
  } else {
    gbOrdemCompra->Visible = nfe;
  }
  if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1) {
    gbOrdemCompraAnimais->Visible = true;
    gbOrdemCompra->Visible = false;
    gbBoletimOcorrencia->Visible = false;
    GRB_RegraFinanceira->Visible = false;
    gbContratoDespesas->Visible = false;
    ordem_compra_animais = 1;
    solicita_boletim_ocorrencia = 0;
  } else {
    ordem_compra_animais = 0;
    gbOrdemCompraAnimais->Visible = false;
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
  vImpostoEntradaAutomatico = ImpostoEntradaAutomaticoAtivo();
  if (vImpostoEntradaAutomatico) {
    vDataImpostoEntradaAutomatico = InicioImpostoEntradaAutomatico().AsDateTime();
    if (DateOf(DataDigitada(*edt_Data)) < DateOf(vDataImpostoEntradaAutomatico)) {
      vImpostoEntradaAutomatico = false;
      btnVisualizaRegrasImpostos->Visible = false;
    } else {
      btnVisualizaRegrasImpostos->Visible = true;
    }
  } else {
    btnVisualizaRegrasImpostos->Visible = false;
  }
  HabilitaDesabilitaColunasImpostoAuto(vImpostoEntradaAutomatico);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaColunasImpostoAuto(bool automatico) {
  for (const char* field : kColunasImpostoAuto) cxGridDBBandedTableView1->ColumnByFieldName(field)->Editing = !automatico;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnVisualizaRegrasImpostosClick(TObject* /*Sender*/) {
  if (!RxMemoryData.Active() || RxMemoryData.IsEmpty()) return;
  F_Nota_Entrada_Detalhe_Item_RegrasImposto->ChamaTela(RxMemoryData.FieldByName("id_parametro_imp_ent_ICMS").AsFloat(),
                                                       RxMemoryData.FieldByName("id_parametro_imp_ent_IPI").AsFloat(),
                                                       RxMemoryData.FieldByName("id_parametro_imp_ent_PISCOFINS").AsFloat());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick(TObject* /*Sender*/) {
  if (F_Nota_Entrada_Novo != nullptr) ConfiguraClienteDanfe(*F_Nota_Entrada_Novo, CodigoEmpresa, etapas);
  if (etapas.IdHTTP1 == nullptr || etapas.UrlServicoDocumentos.empty())
    throw Exception("Serviço de documentos eletrônicos não configurado no navegador de notas de entrada.");
  // The key names a file and goes into a query string: only the digits of a key are taken.
  const std::string chave = Trim(nChaveAcesso);
  if (chave.empty() || chave.find_first_not_of("0123456789") != std::string::npos)
    throw Exception("Chave de acesso inválida: " + chave);
  const std::string arquivo = os::SafeJoin(os::TempFolder(), chave + ".pdf");
  std::string servico = etapas.UrlServicoDocumentos;
  while (!servico.empty() && servico.back() == '/') servico.pop_back();
  const net::HttpResponse resposta =
      etapas.IdHTTP1->Get(servico + "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + chave + "&Url=1");
  etapas.IdHTTP1->Download(Trim(resposta.Text()), arquivo);
  os::Shell().Open(arquivo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_NovoClick(TObject* /*Sender*/) {
  TRelatorioDivergenciaXml(ColunaUsuarioDivergencia::Ultima).Imprime(*this, CodigoEmpresa);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(TObject* /*Sender*/) {
  if (!etapas.grava) throw Exception("Gravação da importação não disponível.");
  etapas.grava();
}

}  // namespace korva::purchasing
