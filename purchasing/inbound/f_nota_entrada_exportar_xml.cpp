#include "purchasing/inbound/f_nota_entrada_exportar_xml.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "frame/forms/filter_controls.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/system_errors.h"
#include "platform/base/text.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/selecao_marcada.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlEmpresa = R"(SELECT E.CODIGO_EMPRESA,
       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,
       PL.CAMINHO_BASE,
       E.CGC
  FROM korva_fis.EMPRESA E
       LEFT JOIN korva_fis.PARAMETRO_LIVROS PL ON PL.CODIGO_EMPRESA = E.CODIGO_EMPRESA
 WHERE korva.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
UNION ALL
SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL, NULL CAMINHO_BASE, NULL CGC FROM DUAL
 ORDER BY 2)";

constexpr const char* kSqlNotas = R"(SELECT 0 "CHECK",
       N.CODIGO_EMPRESA, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA, N.SEQUENCIAL_CATEGORIA_ENTRADA, N.DATA_EMISSAO,
       N.DATA_ENTRADA, N.VALOR_TOTAL, N.CHAVE_ACESSO_NFE, N.IMPORTADA, N.SITUACAO, N.SEQUENCIAL_NOTA_ENTRADA,
       NVL(MD.CODIGO, MDC.CODIGO) CODIGO_MODELO_DOCUMENTO,
       SUBSTR(CASE WHEN NF.EMITENTE = 0 THEN korva_nfe.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')
                   ELSE korva_nfe.DESCRICAO_SITUACAO(N.SITUACAO, 'NE')
              END, 1, 255) DESC_SITUACAO,
       SUBSTR(CASE WHEN NF.EMITENTE = 0 THEN korva_nfe.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO, 1)) END,
              1, 255) DESC_FORMA_EMISSAO,
       DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,
       DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME_CLIENTE_FORNECEDOR,
       CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL
            THEN NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI')
       END CRIACAO,
       DECODE(N.IMPORTADA, 1, 'Sim', 'Não') IMPORTADA_D,
       DECODE(UE.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação',
                         '2', 'Ciência da Operação', 'CC', 'Ciência da Operação',
                         '3', 'Desconhecimento', 'DO', 'Desconhecimento',
                         '4', 'Operação não Realizada', 'OR', 'Operação não Realizada',
                         'X', 'Desacordo') ULTIMO_EVENTO,
       X.ARQUIVO_XML DOWNLOAD,
       X.CHAVE
  FROM korva_mat.NOTA_ENTRADA N
       INNER JOIN (SELECT X1.CHAVE, X1.ARQUIVO_XML
                     FROM korva_fis.MDE_XMLNFE X1
                    WHERE X1.ID_MDE_XMLNFE = (SELECT MIN(X2.ID_MDE_XMLNFE) FROM korva_fis.MDE_XMLNFE X2
                                               WHERE X2.CHAVE = X1.CHAVE)) X
               ON X.CHAVE = N.CHAVE_ACESSO_NFE
       INNER JOIN korva_mat.CATEGORIA_NOTA_ENTRADA CAT
               ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
       LEFT JOIN korva_fis.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD
       LEFT JOIN korva_fis.MODELO_DOCUMENTO_EFD MDC ON MDC.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD
       LEFT JOIN korva_nfe.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
       LEFT JOIN korva_mat.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
       LEFT JOIN korva_fin.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
       LEFT JOIN (SELECT HM.CHAVE_ACESSO, HM.EVENTO
                    FROM korva_nfe.HISTORICO_MANIFESTO HM
                   WHERE HM.ID_HISTORICO_MANIFESTO = (SELECT MAX(H2.ID_HISTORICO_MANIFESTO)
                                                        FROM korva_nfe.HISTORICO_MANIFESTO H2
                                                       WHERE H2.CHAVE_ACESSO = HM.CHAVE_ACESSO)) UE
              ON UE.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE
 WHERE (N.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
   AND N.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM korva.EMPRESAS_PERMITIDAS EP)
   AND N.ORIGEM IN ('M', 'D', 'R', 'A')
   AND NOT EXISTS (SELECT 1 FROM korva_ven.DEVOLUCAO_CLIENTE DC
                    WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND TRUNC(N.DATA_ENTRADA) BETWEEN :DATA_INICIAL AND :DATA_FINAL
 ORDER BY N.DATA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA)";

void Formata(data::DataSet& dataSet, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* campo : campos)
    if (data::Field* field = dataSet.FindField(campo)) field->DisplayFormat = formato;
}

TDateTime DataDoEdit(const TDateEdit* edit) {
  TDateTime data = 0;
  if (!TryStrToDate(Trim(edit->Text()), data)) data = Date();
  return DateOf(data);
}

// Writes the bytes to a new file; a file of that name is left as it is.
void GravaSeNaoExiste(const std::string& arquivo, const std::string& conteudo) {
  std::error_code erro;
  if (std::filesystem::exists(arquivo, erro)) return;
  WriteWholeFile(arquivo, conteudo, "Não foi possível gravar o arquivo " + arquivo + ".");
}

}  // namespace

KORVA_REGISTER_FORM(TF_Nota_Entrada_ExportarXml);

TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Exportar XML";
  B_Novo->Visible = false;
  siLang_F_DetailGrid5.AddCaption("B_Grava", {"&Exportar", "&Exportar", "&Export"});
  B_Grava->Caption = "&Exportar";
  B_Grava->Hint = "Exportar XML para a Caminho configurado nos Parâmetros Fiscais";

  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(kSqlEmpresa);
  Q_Empresa.AfterScroll = [this](data::DataSet& empresa) {
    lbCaminho->Caption = empresa.FieldByName("CAMINHO_BASE").AsString();
  };
  DS_Empresa.SetDataSet(&Q_Empresa);
  Add<TLabel>("lblEmpresa")->Caption = "Empresa";
  Combo_Empresa = AddCompanyCombo(*this, "Combo_Empresa", this, &DS_Empresa);
  Combo_Empresa->OnClick = [this](TObject* sender) {
    Q_Empresa.Locate("CODIGO_EMPRESA", Combo_Empresa->KeyValue());
    Combo_EmpresaCloseUp(sender);
  };
  lbCaminho = Add<TLabel>("lbCaminho");
  lblPeriodoEntrada = Add<TLabel>("lblPeriodoEntrada");
  lblPeriodoEntrada->Caption = "Período Entrada";
  DataInicialEd = Add<TDateEdit>("DataInicialEd");
  Add<TLabel>("lblAte")->Caption = "a";
  DataFinalEd = Add<TDateEdit>("DataFinalEd");
  for (TDateEdit* data : {DataInicialEd, DataFinalEd})
    data->OnChange = [this, data](TObject* /*sender*/) {
      TDateTime valor = 0;
      if (TryStrToDate(Trim(data->Text()), valor)) AtualizaDados();
    };

  Q_Nota_Entrada.Name = "Q_Nota_Entrada";
  Q_Nota_Entrada.SQL.SetText(kSqlNotas);
  Q_Nota_Entrada.SetUpdateObject(&Upd_Nota_Entrada);
  Q_Nota_Entrada.SetCachedUpdates(true);
  Q_Nota_Entrada.AfterOpen = [this](data::DataSet& notas) { Q_Nota_EntradaAfterOpen(notas); };
  DS_Nota_Entrada.SetDataSet(&Q_Nota_Entrada);
  view_NotasEntrada = Add<TGridView>("view_NotasEntrada");
  view_NotasEntrada->SetDataSource(&DS_Nota_Entrada);
  view_NotasEntrada->KeyFieldNames = "SEQUENCIAL_NOTA_ENTRADA";
  const struct {
    const char* campo;
    const char* titulo;
    bool visivel;
  } colunas[] = {{"CHECK", "", true},
                 {"CODIGO_EMPRESA", "Emp.", true},
                 {"CODIGO_MODELO_DOCUMENTO", "Mod.", true},
                 {"ESPECIE", "Esp.", true},
                 {"SERIE", "Série", true},
                 {"NOTA_ENTRADA", "Documento", true},
                 {"DESC_SITUACAO", "Situação", true},
                 {"DESC_FORMA_EMISSAO", "Modo", true},
                 {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria", true},
                 {"CODIGO_CLIENTE_FORNECEDOR", "Remetente", true},
                 {"NOME_CLIENTE_FORNECEDOR", "Razão Social", true},
                 {"DATA_EMISSAO", "Emissão", true},
                 {"DATA_ENTRADA", "Entrada", true},
                 {"VALOR_TOTAL", "Valor Total", true},
                 {"CHAVE_ACESSO_NFE", "Chave de Acesso", true},
                 {"IMPORTADA_D", "Importada", true},
                 {"CRIACAO", "Criação", true},
                 {"ULTIMO_EVENTO", "MDe", true},
                 {"SITUACAO", "SITUACAO", false},
                 {"SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", false}};
  for (const auto& coluna : colunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("view_NotasEntrada") + coluna.campo, view_NotasEntrada);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
    column->Visible = coluna.visivel;
  }
  view_NotasEntradaCHECK = view_NotasEntrada->ColumnByFieldName("CHECK");
  view_NotasEntradaCHECK->Editing = true;
  view_NotasEntradaCHECK->Properties.Kind = TGridColumnKind::CheckBox;
  view_NotasEntradaCHECK->Properties.ImmediatePost = true;
  view_NotasEntrada->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    view_NotasEntradaCustomDrawCell(sender, cell, style);
  };

  b_SelecionarTodos = Add<TSpeedButton>("b_SelecionarTodos");
  b_SelecionarTodos->Caption = "Selecionar Todos";
  b_SelecionarTodos->OnClick = [this](TObject* sender) { b_SelecionarTodosClick(sender); };
  b_DesmarcarTodos = Add<TSpeedButton>("b_DesmarcarTodos");
  b_DesmarcarTodos->Caption = "Desmarcar Todos";
  b_DesmarcarTodos->OnClick = [this](TObject* sender) { b_DesmarcarTodosClick(sender); };
  b_InverterSelecao = Add<TSpeedButton>("b_InverterSelecao");
  b_InverterSelecao->Caption = "Inverter Seleção";
  b_InverterSelecao->OnClick = [this](TObject* sender) { b_InverterSelecaoClick(sender); };

  const struct {
    TLabel** label;
    const char* nome;
    const char* caption;
  } legendas[] = {{&lbLegendaAbertas, "lbLegendaAbertas", "Abertas"},
                  {&lbLegendaDivergentes, "lbLegendaDivergentes", "Divergentes"},
                  {&lbLegendaCanceladas, "lbLegendaCanceladas", "Canceladas"},
                  {&lbLegendaFechadas, "lbLegendaFechadas", "Fechadas"},
                  {&lbLegendaAdvertencias, "lbLegendaAdvertencias", "Advertências"},
                  {&lbLegendaDenegadas, "lbLegendaDenegadas", "Denegadas"}};
  for (const auto& legenda : legendas) {
    *legenda.label = Add<TLabel>(legenda.nome);
    (*legenda.label)->Caption = legenda.caption;
  }
}

void TF_Nota_Entrada_ExportarXml::AtualizaDados() {
  Q_Empresa.Close();
  Q_Empresa.Open();
  const Variant empresa = EmpresaDaLista != nullptr && EmpresaDaLista->Active()
                              ? EmpresaDaLista->FieldByName("CODIGO_EMPRESA").AsVariant()
                              : Variant(0);
  Q_Empresa.Locate("CODIGO_EMPRESA", empresa);
  Combo_Empresa->SetKeyValue(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsVariant());
  lbCaminho->Caption = Q_Empresa.FieldByName("CAMINHO_BASE").AsString();
  AbreNotas(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat());
}

void TF_Nota_Entrada_ExportarXml::AbreNotas(double empresa) {
  Q_Nota_Entrada.Close();
  Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
  Q_Nota_Entrada.ParamByName("DATA_INICIAL").SetAsDate(DataDoEdit(DataInicialEd));
  Q_Nota_Entrada.ParamByName("DATA_FINAL").SetAsDate(DataDoEdit(DataFinalEd));
  Q_Nota_Entrada.Open();
}

void TF_Nota_Entrada_ExportarXml::Q_Nota_EntradaAfterOpen(data::DataSet& DataSet) {
  if (!MascaraNumeroDocumento.empty()) {
    data::Field& numero = DataSet.FieldByName("NOTA_ENTRADA");
    numero.DisplayFormat = MascaraNumeroDocumento;
    numero.EditMask = MascaraNumeroDocumento;
  }
  Formata(DataSet, {"VALOR_TOTAL"}, "###,###,##0.00");
  if (data::Field* chave = DataSet.FindField("CHAVE_ACESSO_NFE"))
    chave->EditMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
}

void TF_Nota_Entrada_ExportarXml::Combo_EmpresaCloseUp(TObject* /*Sender*/) {
  AbreNotas(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat());
}

int TF_Nota_Entrada_ExportarXml::QuantidadeSelecionada() const {
  int quantidade = 0;
  for (int record : view_NotasEntrada->DisplayOrder())
    if (VarToStr(view_NotasEntrada->RecordValue(record, "CHECK")) == "1") ++quantidade;
  return quantidade;
}

void TF_Nota_Entrada_ExportarXml::MarcarSelecao(int valor) { MarcaTodos(Q_Nota_Entrada, "CHECK", valor); }

void TF_Nota_Entrada_ExportarXml::InverterSelecao() { InverteMarcas(Q_Nota_Entrada, "CHECK"); }

void TF_Nota_Entrada_ExportarXml::b_SelecionarTodosClick(TObject* /*Sender*/) { MarcarSelecao(1); }
void TF_Nota_Entrada_ExportarXml::b_DesmarcarTodosClick(TObject* /*Sender*/) { MarcarSelecao(0); }
void TF_Nota_Entrada_ExportarXml::b_InverterSelecaoClick(TObject* /*Sender*/) { InverterSelecao(); }

void TF_Nota_Entrada_ExportarXml::B_GravaClick(TObject* /*Sender*/) {
  if (QuantidadeSelecionada() == 0) {
    MessageBox("Não há notas fiscais selecionadas.", "Informação", MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::string base = Q_Empresa.FieldByName("CAMINHO_BASE").AsString();
  if (base.empty()) {
    MessageBox("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais.", "Informação",
               MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (MessageDlg("Deseja exportar o arquivo XML das Notas selecionadas?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;

  // The folder pieces come from data: each must be a plain name, so no file lands outside the base.
  const std::string cnpj = os::SafeJoin(os::IncludeTrailingSeparator(base), Q_Empresa.FieldByName("CGC").AsString());
  const data::Bookmark atual = Q_Nota_Entrada.GetBookmark();
  Q_Nota_Entrada.DisableControls();
  struct Volta {
    data::Query& notas;
    data::Bookmark atual;
    ~Volta() {
      notas.GotoBookmark(atual);
      notas.EnableControls();
    }
  } volta{Q_Nota_Entrada, atual};
  for (Q_Nota_Entrada.First(); !Q_Nota_Entrada.Eof(); Q_Nota_Entrada.Next()) {
    if (Q_Nota_Entrada.FieldByName("CHECK").AsInteger() == 1) {
      const std::string pasta =
          os::SafeJoin(cnpj, FormatDateTime("yyyy-mm", Q_Nota_Entrada.FieldByName("DATA_ENTRADA").AsDateTime()));
      if (!os::ForceDirectories(pasta))
        throw Exception("Não foi possível criar a pasta " + pasta + ": " + SystemErrorText(errno));
      GravaSeNaoExiste(os::SafeJoin(pasta, "NF" + Q_Nota_Entrada.FieldByName("CHAVE").AsString() + ".xml"),
                       Q_Nota_Entrada.FieldByName("DOWNLOAD").AsString());
    }
    Q_Nota_Entrada.Edit();
    Q_Nota_Entrada.FieldByName("CHECK").SetAsInteger(0);
    Q_Nota_Entrada.Post();
  }
  MessageBox("Arquivos exportados com sucesso no caminho \"" + base + "\"!", "Informação", MB_OK | MB_ICONINFORMATION);
}

TColor TF_Nota_Entrada_ExportarXml::CorSituacao(const std::string& situacao) const {
  const struct {
    const char* letra;
    const TLabel* legenda;
  } cores[] = {{"D", lbLegendaDivergentes}, {"A", lbLegendaAbertas},   {"F", lbLegendaFechadas},
               {"V", lbLegendaAdvertencias}, {"C", lbLegendaCanceladas}, {"R", lbLegendaDenegadas}};
  for (const auto& cor : cores)
    if (situacao == cor.letra) return cor.legenda->Font.Color;
  return clBlack;
}

void TF_Nota_Entrada_ExportarXml::view_NotasEntradaCustomDrawCell(TGridView* Sender, const TGridCell& Cell,
                                                                  TCellStyle& Style) {
  Style.Font.Color = clBlack;
  Style.Font.Style = {};
  Style.Font.Color = CorSituacao(VarToStr(Sender->RecordValue(Cell.RecordIndex, "SITUACAO")));
  if (Cell.Selected || Cell.Focused) {
    Style.Color = clNavy;
    Style.Font.Color = clWhite;
  }
}

}  // namespace korva::purchasing
