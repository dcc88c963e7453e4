#include "frame/errors/processar_contabilizacao_inconsistencia.h"

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/print/document_delivery.h"
#include "platform/ui/form_classes.h"

namespace korva {

KORVA_REGISTER_FORM(TF_ProcessarContabilizacaoInconsistencia);

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Inconsistências Contábeis";
  B_Imprime = AddToolbarButton(*this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório");
  B_Imprime->OnClick = [this](TObject* sender) { B_ImprimeClick(sender); };
  PrintDialog1 = Add<TPrintDialog>("PrintDialog1");

  Q_Inconsistencia.Name = "Q_Inconsistencia";
  Q_Inconsistencia.SQL.Assign({"select i.*,",
                               "       substr(i.descricao_erro, 1, 250) descricao",
                               "  from korva_fis.inconsistencia_contabilizacao i",
                               " order by i.data, i.especie"});
  DS_Inconsistencia.SetDataSet(&Q_Inconsistencia);

  cxGridInconsistencia = Add<TGridView>("cxGridInconsistencia");
  cxGridInconsistencia->Align = alClient;
  cxGridInconsistencia->Editable = false;
  cxGridInconsistencia->ShowFooter = true;
  cxGridInconsistencia->SetDataSource(&DS_Inconsistencia);
  auto column = [this](const std::string& field, const std::string& caption, int width) {
    TGridColumn* c = Add<TGridColumn>("cxGridInconsistencia" + field, cxGridInconsistencia);
    c->FieldName = field;
    c->Caption = caption;
    c->Width = width;
    return c;
  };
  cxGridInconsistenciaCODIGO_EMPRESA = column("CODIGO_EMPRESA", "Empresa", 55);
  cxGridInconsistenciaCODIGO_EMPRESA->FooterKind = skCount;
  cxGridInconsistenciaCODIGO_EMPRESA->FooterFormat = "Total:,0";
  cxGridInconsistenciaDATA = column("DATA", "Data", 70);
  cxGridInconsistenciaCHAVE = column("CHAVE", "Chave", 90);
  cxGridInconsistenciaESPECIE = column("ESPECIE", "Espécie", 55);
  cxGridInconsistenciaDOCUMENTO = column("DOCUMENTO", "Documento", 80);
  cxGridInconsistenciaDESCRICAO = column("DESCRICAO", "Descrição", 400);

  BuildReport();
}

void TF_ProcessarContabilizacaoInconsistencia::BuildReport() {
  Relatorio.DocumentName = "Inconsistencias_Contabeis";
  Relatorio.Page.marginLeftMm = 6.35;
  Relatorio.Page.marginRightMm = 6.35;
  Relatorio.Page.marginTopMm = 6.35;
  Relatorio.Page.marginBottomMm = 19.05;
  Relatorio.DataSet = &Q_Inconsistencia;

  print::ReportBand& header = Relatorio.HeaderBand;
  header.Height = 24;
  print::ReportElement& title = header.AddLabel("L_Titulo", "Relação Inconsistências Contabilização", 0, 0, 197, 6);
  title.Font.size = 12;
  title.Font.bold = true;
  title.Alignment = print::Alignment::Center;
  header.AddLabel("L_EmpresaTitulo", "Empresa:", 0, 8, 18, 5).Font.bold = true;
  header.AddLabel("L_Empresa", "", 18, 8, 110, 5);
  header.AddLabel("L_PeriodoTitulo", "Período:", 130, 8, 16, 5).Font.bold = true;
  header.AddLabel("L_Periodo", "", 146, 8, 51, 5);
  struct Title {
    const char* name;
    const char* caption;
    double left, width;
  };
  for (const Title& t : {Title{"T_Empresa", "Empresa", 0, 15}, Title{"T_Data", "Data", 17, 20},
                         Title{"T_Chave", "Chave", 39, 30}, Title{"T_Especie", "Espécie", 71, 15},
                         Title{"T_Documento", "Documento", 88, 25}, Title{"T_Descricao", "Descrição", 115, 82}}) {
    header.AddLabel(t.name, t.caption, t.left, 16, t.width, 5).Font.bold = true;
  }
  header.AddLine("Linha_Cabecalho", 0, 22, 197, 0);
  header.BeforePrint = [this](print::ReportBand&) { RelatorioBeforePrint(); };

  print::ReportBand& detail = Relatorio.DetailBand;
  detail.Height = 5;
  detail.AddField("F_CodigoEmpresa", "CODIGO_EMPRESA", 0, 0, 15, 5).Alignment = print::Alignment::Right;
  detail.AddField("F_Data", "DATA", 17, 0, 20, 5).DisplayFormat = "dd/mm/yyyy";
  detail.AddField("F_Chave", "CHAVE", 39, 0, 30, 5);
  detail.AddField("F_Especie", "ESPECIE", 71, 0, 15, 5);
  detail.AddField("F_Documento", "DOCUMENTO", 88, 0, 25, 5);
  print::ReportElement& descricao = detail.AddMemo("M_DescricaoErro", 115, 0, 82, 5);
  descricao.FieldName = "DESCRICAO_ERRO";
  descricao.Stretch = true;

  print::ReportBand& footer = Relatorio.FooterBand;
  footer.Height = 6;
  footer.AddLine("Linha_Rodape", 0, 0, 197, 0);
  footer.AddLabel("L_Rodape", "Korva - Sistemas Corporativos - RB", 0, 1, 90, 5);
  print::ReportElement& emissao = footer.AddSystemVariable("V_Emissao", print::SystemVariableKind::Date, 100, 1, 50, 5);
  emissao.Caption = "Emissão: ";
  emissao.Alignment = print::Alignment::Right;
  print::ReportElement& pagina = footer.AddSystemVariable("V_Pagina", print::SystemVariableKind::PageNumber, 160, 1, 37, 5);
  pagina.Caption = "Pag.: ";
  pagina.Alignment = print::Alignment::Right;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  sEmpresaContabil = NomeEmpresa(EmpresaAtual().AsDouble());
  const std::string hoje = DateToStr(DataServidor());
  sPeriodoContabil = hoje + " a " + hoje;
  Q_Inconsistencia.Open();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
  Relatorio.FindElement("L_Empresa")->Caption = sEmpresaContabil;
  Relatorio.FindElement("L_Periodo")->Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TObject* /*Sender*/) {
  if (!PrintDialog1->Execute()) return;
  print::PrintReport(Relatorio);
}

}  // namespace korva
