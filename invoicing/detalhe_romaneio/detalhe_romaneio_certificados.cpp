// The sanitary certificate numbers (CSN) of a load list on the tab "Certificado Sanitário
// Nacional": each row is written as it is posted; an empty row is never stored.
#include "frame/korva_lookups.h"
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_pesos_queries.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

void TF_Faturamento_Detalhe_Romaneio::construirCertificadosConsultas() {
  Q_Certificado.Name = "Q_Certificado";
  Q_Certificado.SQL.SetText(kSqlCertificado);
  UpdateSQLCertificado.Name = "UpdateSQLCertificado";
  UpdateSQLCertificado.InsertSQL.SetText(kSqlInsCertificado);
  UpdateSQLCertificado.ModifySQL.SetText(kSqlUpdCertificado);
  UpdateSQLCertificado.DeleteSQL.SetText(kSqlDelCertificado);
  Q_Certificado.SetUpdateObject(&UpdateSQLCertificado);
  Q_Certificado.SetCachedUpdates(true);
  Q_Certificado.AfterInsert = [this](data::DataSet& dataSet) {
    dataSet.FieldByName("ID_ROMANEIO_CERTIFICADO")
        .SetAsFloat(ProximoValorSequencia("korva_VEN.SQ_ROMANEIO_CERTIFICADO"));
    dataSet.FieldByName("SEQUENCIAL_ROMANEIO").SetValue(Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant());
  };
  // A row without a number is dropped instead of stored.
  Q_Certificado.BeforePost = [](data::DataSet& dataSet) {
    if (!dataSet.FieldByName("CERTIFICADO_SANITARIO_NACIONAL").IsNull()) return;
    dataSet.Cancel();
    Abort();
  };
  Q_Certificado.AfterPost = [this](data::DataSet&) {
    Q_Certificado.ApplyUpdates();
    Q_Certificado.CommitUpdates();
  };
  DS_Certificado.SetDataSet(&Q_Certificado);
}

void TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick(TObject* /*Sender*/) {
  Q_Certificado.Append();
  if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
  DBGrid2->SetSelectedIndex(0);
}

void TF_Faturamento_Detalhe_Romaneio::DBGrid2ColExit(TObject* /*Sender*/) {
  if (EmEdicao(Q_Certificado) && !Q_Certificado.FieldByName("CERTIFICADO_SANITARIO_NACIONAL").IsNull())
    Q_Certificado.Post();
  if (Q_Certificado.State() != data::dsInsert) Q_Certificado.Append();
  if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
  DBGrid2->SetSelectedIndex(0);
}

void TF_Faturamento_Detalhe_Romaneio::btn_excluirClick(TObject* /*Sender*/) {
  if (Q_Certificado.IsEmpty()) {
    MessageBox("Não existe nenhum registro para ser excluído!", ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
    return;
  }
  if (Q_Certificado.State() == data::dsInsert) {
    Q_Certificado.Cancel();
    return;
  }
  Q_Certificado.Delete();
  Q_Certificado.ApplyUpdates();
  Q_Certificado.CommitUpdates();
}

}  // namespace korva::invoicing
